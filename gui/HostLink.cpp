#include "gui/HostLink.h"

namespace gui {

namespace {
std::shared_ptr<HostLink>& installed() {
    static std::shared_ptr<HostLink> host;
    return host;
}
}  // namespace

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
    auto* h = get();
    return h ? h->translate(key) : std::nullopt;
}

}  // namespace gui
