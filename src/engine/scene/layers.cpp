/*
 * Turns layer names from content into indices and bit masks. The name list is read once per
 * engine, at the first lookup, and a name's position in it is its bit. Masks are written as plain
 * numbers, which the number case of the reader takes back.
 */
#include "engine/scene/layers.h"

#include "engine/assets/content.h"
#include "engine/assets/fields.h"
#include "engine/scene/per_engine.h"

namespace switchback {
namespace {

struct LayerNames {
    LayerNames() {
        Content::ReadDocument("data/layers", [this](const FieldReader& document) {
            const FieldReader list = document.Require("names");
            list.Read(names);
            // Of gives an empty mask for index 32 and up, so a 33rd name would match nothing.
            if (names.size() > Layers::Count) {
                list.Fail("there are more layers than a mask has bits");
            }
        });
    }

    std::vector<std::string> names;
};

}  // namespace

int Layers::Index(std::string_view name) {
    const auto& names = PerEngine<LayerNames>().names;
    const auto found = std::find(names.begin(), names.end(), name);
    // An empty name is no layer, even if the list holds one; of two equal names the first wins.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int ReadLayer(const FieldReader& reader) {
    const int layer = Layers::Index(reader.Text());
    if (layer < 0) {
        reader.Fail(fmt::format("unknown layer '{}'", reader.Text()));
    }
    return layer;
}

void ReadField(LayerMask& mask, const FieldReader& reader) {
    if (reader.IsNumber()) {
        reader.Read(mask.bits);
    } else if (reader.IsText()) {
        mask = reader.Text() == "Everything" ? LayerMask::Everything() : LayerMask::Of(ReadLayer(reader));
    } else if (reader.IsRecord()) {
        // The inner value may take any form of a mask: excluding only layer 2 gives ~4u, every bit
        // but that one.
        mask = ~reader.Require("except").As<LayerMask>();
    } else {
        // Cleared first, so an empty list means no layers and earlier bits do not survive.
        mask = {};
        for (std::size_t i = 0; i < reader.Size(); ++i) {
            mask = mask | LayerMask::Of(ReadLayer(reader.At(i)));
        }
    }
}

void WriteField(const LayerMask& mask, FieldWriter& writer) {
    writer.Write(mask.bits);
}

}  // namespace switchback
