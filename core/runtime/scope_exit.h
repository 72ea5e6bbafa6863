// Cleaning up on every way out of a scope.
#pragma once

#include <utility>

namespace kv {

/// Runs an action when the scope ends: `const ScopeExit close([&] { KvFileClose(file); });`
template <typename Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

} // namespace kv
