#include "game/classes/enums/Constants.hpp"

#include "rt/Debug.hpp"
#include "rt/Settings.hpp"
#include "rt/Url.hpp"

namespace game {

namespace {

std::optional<std::string> nonEmpty(std::string_view key) {
    auto value = rt::settings().get(key);
    if (value && value->empty()) return std::nullopt;
    return value;
}

} // namespace

std::optional<std::string> Constants::emailApiAddress() {
    auto address = nonEmpty(rt::Settings::EMAIL_ENDPOINT);
    if (!address) return std::nullopt;
    // The key goes with every request, so a plain or malformed address is refused rather than used;
    // plain http only reaches a peer on this machine (a local test service).
    const auto url = rt::parseUrl(*address);
    if (!url || !rt::isPrivateTransport(*url)) {
        rt::diag("Constants: the e-mail endpoint setting is not an https:// address (or http:// to this machine); not used");
        return std::nullopt;
    }
    return address;
}

std::optional<std::string> Constants::emailFromAddress() { return nonEmpty(rt::Settings::EMAIL_SENDER); }

std::optional<std::string> Constants::emailToAddress() { return nonEmpty(rt::Settings::EMAIL_RECIPIENT); }

std::optional<std::string> Constants::emailLoginPassword() { return nonEmpty(rt::Settings::EMAIL_API_KEY); }

} // namespace game
