/*
 * Reads and writes the connect dialog's role, host address and port in the user's settings, under
 * one application name and section. LoadKeptConnection changes a field only when its kept value
 * passes that field's check. KeepConnection writes all three back, but skips an empty address, so
 * the last address kept stays for the next start.
 */
#include "network/windows/KeptConnection.h"

#include "network/chat/ConnectChecks.h"
#include "platform/settings/Registry.h"

namespace zarle {

namespace {

constexpr const char* App = "ZarleNET";
constexpr const char* Section = "Internet";
constexpr const char* RoleKey = "Play As";
constexpr const char* AddressKey = "Host Address";
constexpr const char* PortKey = "Port";
constexpr const char* RemoteRole = "Remote";
constexpr const char* HostRole = "Host";
// As long as the connect dialog's address box takes.
constexpr qsizetype LongestAddress = 64;

QString Kept(const char* key) {
    return GetSetting(App, Section, key);
}

} // namespace

void LoadKeptConnection(InternetChoices& choices) {
    const QString role = Kept(RoleKey);
    // Any other kept role, an empty one among them, leaves Remote as it is.
    if (role == RemoteRole || role == HostRole) choices.Remote = role == RemoteRole;
    const QString address = Kept(AddressKey).trimmed();
    // A kept address longer than the box takes is passed over whole, not cut short.
    if (!address.isEmpty() && address.size() <= LongestAddress) choices.HostIP = address.toStdString();
    if (const auto port = ParsePort(Kept(PortKey).toStdString())) choices.NetPort = *port;
}

void KeepConnection(const InternetChoices& choices) {
    SaveSetting(App, Section, RoleKey, choices.Remote ? RemoteRole : HostRole);
    if (!choices.HostIP.empty()) SaveSetting(App, Section, AddressKey, QString::fromStdString(choices.HostIP));
    SaveSetting(App, Section, PortKey, QString::number(choices.NetPort));
}

} // namespace zarle
