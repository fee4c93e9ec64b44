/*
 * Keeps the two application callbacks in process-wide cells, each guarded by an atomic state. A
 * setter claims its cell before writing to it; a lookup takes the pointer out first and calls it
 * with no lock held.
 */
#include "widgets/text_hooks.h"

#include <atomic>
#include <cstdint>

namespace vd::kit {
namespace {

enum class HookState : std::uint8_t { Unset, BeingSet, Set };

// One slot: the function is written once, before the state says Set; a
// reader that sees Set (acquire) therefore sees the function.
template <class Fn>
struct OnceCell {
    std::atomic<HookState> state{HookState::Unset};
    Fn fn = nullptr;

    bool set(Fn value) {
        // Rejected before the state is touched, so a null does not use up the slot.
        if (value == nullptr) return false;
        HookState expected = HookState::Unset;
        // One caller at most gets past Unset. BeingSet keeps later setters out while fn, a plain
        // field, is written, and get() returns null meanwhile.
        if (!state.compare_exchange_strong(expected, HookState::BeingSet, std::memory_order_acq_rel)) {
            return false;
        }
        fn = value;
        state.store(HookState::Set, std::memory_order_release);
        return true;
    }

    Fn get() const { return state.load(std::memory_order_acquire) == HookState::Set ? fn : nullptr; }
};

OnceCell<TranslatorFn> g_translator;
OnceCell<HelpLinkFn> g_help_links;

}  // namespace

bool set_translator(TranslatorFn translate) { return g_translator.set(translate); }
bool set_help_link_provider(HelpLinkFn provider) { return g_help_links.set(provider); }

std::string_view translate_kit_key(std::string_view key) {
    const TranslatorFn translate = g_translator.get();
    return translate != nullptr ? translate(key) : key;
}

std::optional<std::string> find_help_link(std::string_view label, HoverOwner owner) {
    const HelpLinkFn provider = g_help_links.get();
    if (provider == nullptr) return std::nullopt;
    return provider(label, owner);
}

}  // namespace vd::kit
