#pragma once

#include <string>

namespace switchback {

/// Holds copied text. The window replaces it with one that the other programs on the desktop share.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string Text() const { return _text; }
    virtual void SetText(const std::string& text) { _text = text; }

private:
    std::string _text;
};

}  // namespace switchback
