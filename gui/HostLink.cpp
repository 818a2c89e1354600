/*
 * Keeps the one installed host and forwards clicks and picture paths to it, doing nothing or
 * giving empty paths without one; lookup bypasses it and asks tools::lang.
 */
#include "gui/HostLink.h"

#include "tools/Language.h"

namespace gui {

namespace {
std::shared_ptr<HostLink>& installed() {
    static std::shared_ptr<HostLink> host;
    return host;
}
}  // namespace

// The pointer does not own the host: a later set may destroy it.
HostLink* HostLink::get() { return installed().get(); }

void HostLink::set(std::shared_ptr<HostLink> host) { installed() = std::move(host); }

void HostLink::clickSound() {
    if (auto* h = get()) h->playMenuClick();
}

const GuiPaths& HostLink::guiPath() {
    static const GuiPaths none;
    auto* h = get();
    return h ? h->paths() : none;
}

std::optional<Translation> HostLink::lookup(const std::string& key) {
    const tools::Language::Text t = tools::lang.get(tools::TValue(key));
    if (!t.found) return std::nullopt;
    Translation out;
    // A found value that is neither string nor number gives empty text, not nullopt.
    out.value = t.value.isString() ? t.value.asString() : t.value.isNumber() ? numberToString(t.value.asNumber()) : "";
    if (t.fontSize) out.fontSize = float(*t.fontSize);
    out.fontName = t.fontName;
    return out;
}

}  // namespace gui
