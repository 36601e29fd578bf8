#pragma once

#include <string>

#include "engine/routines/task.h"
#include "services/service.h"

namespace switchback {

/// Logs the player in to an account and keeps the user id.
class Authentication : public Service<Authentication> {
public:
    /// Empty until the first log-in of this installation.
    static std::string UserId();
    static void SetUserId(const std::string& userId);

    virtual bool IsLogged() const = 0;
    /// Both answer whether the player ended up as asked.
    virtual Task<bool> Login() = 0;
    virtual Task<bool> Logout() = 0;
};

/// Logs in at start-up, after a pretended delay.
class DummyAuthentication : public Authentication {
public:
    void Fields(FieldVisitor& field) override;
    void Initialize() override;

    bool IsLogged() const override { return _isLogged; }
    Task<bool> Login() override { return SetLogin(true); }
    Task<bool> Logout() override { return SetLogin(false); }

private:
    Task<bool> SetLogin(bool isIn);
    Task<> Change(bool isIn);

    float _connexionDelay = 3.0f;  ///< Real seconds.

    bool _isLogged = false;
    Task<> _loggingTask;
};

}  // namespace switchback
