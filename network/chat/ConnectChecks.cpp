/*
 * Light checks of the connect dialog's address and port fields.
 */
#include "network/chat/ConnectChecks.h"

#include "base/text/VbText.h"

#include <charconv>

namespace zarle {

AddressCheck CheckHostAddress(std::string_view address) {
    const std::string a = Trim(address);
    if (a.empty() || a.size() > 15) return AddressCheck::Invalid;
    // ".1.2.3" has dots at 0, 2 and 4, but only two of them are counted, so it is Incorrect; dots
    // beyond the third are not looked at.
    size_t from = 1; // a dot in the first place does not count
    for (int dot = 0; dot < 3; ++dot) {
        const size_t at = a.find('.', from);
        if (at == std::string::npos) return AddressCheck::Incorrect;
        from = at + 1;
    }
    return AddressCheck::Ok;
}

std::optional<int> ParsePort(std::string_view text) {
    const std::string t = Trim(text);
    int port = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), port);
    // The whole trimmed text must be digits; "80x", "+80" and values that overflow are refused.
    if (t.empty() || error != std::errc() || end != t.data() + t.size() || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

} // namespace zarle
