/*
 * Sends amounts to the pole display and the drawer command to the cash drawer through
 * SerialDevices, formatting each Money with FormatAmount. The ports come from the utility settings
 * via load, or are set directly with setPorts.
 */
#include "screens/billing_keyboard/CustomerDevices.h"

#include "data/AmountText.h"
#include "data/Settings.h"

namespace vantorel {

void CustomerDevices::load(Database& db) {
    const UtilityRecord u = ReadUtility(db);
    setPorts(u.a300, u.comport, u.command);
}

void CustomerDevices::setPorts(const QString& polePort, const QString& drawerPort,
                               const QString& drawerCommand) {
    // Port names are trimmed so stray blanks in the settings do not become part of the name; the
    // drawer command is kept unchanged.
    m_pole = polePort.trimmed();
    m_drawer = drawerPort.trimmed();
    m_command = drawerCommand;
}

void CustomerDevices::clearPole() {
    m_serial.clearPole(m_pole);
}

void CustomerDevices::showAmount(Money amount) {
    m_serial.writeToCommPort(m_pole, FormatAmount(amount));
}

void CustomerDevices::showCash(Money cash, Money change) {
    m_serial.writeToCommPort(m_pole, FormatAmount(cash), FormatAmount(change));
}

void CustomerDevices::showCard(Money amount) {
    m_serial.writeToCommPort(m_pole, FormatAmount(amount), QString::fromLatin1(SerialDevices::CreditCard));
}

void CustomerDevices::openCashDrawer() {
    m_serial.openCashDrawer(m_drawer, m_command);
}

} // namespace vantorel
