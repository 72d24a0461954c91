/*
 * Forwards each message of the rules runtime to logge with the prefix and a fixed host level. No
 * logging method looks at the debug switch, so a caller that wants to save work must ask
 * isDebugEnabled first. The constructor fetches the settings object, reads the switch and keeps
 * only the resulting bool.
 */
#include "logging/QimLoggerAdapter.h"

#include "qubaapi/FactoryLookup.h"
#include "qubaapi/ISettings.h"
#include "qubaqim2/HostLog.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;

namespace {

const std::string PRAEFIX = "QIM  ";

iface::SettingsFactory settingsFactory() {
    // The first call does the lookup for the whole process, and a null result is kept as well.
    static const iface::SettingsFactory factory = iface::factoryById<iface::SettingsFactory>(iface::kFactorySettings);
    return factory;
}

// The debug switch: off without settings or when the settings do not know the key.
bool debugSchalter(iface::IPluginContext* kontext) {
    iface::ISettings* settings = settingsFactory() == nullptr ? nullptr : settingsFactory()(kontext);
    if (settings == nullptr) return false;
    int wert = 0;
    // getFlag answers 0 on success; wert counts only then, and any value other than 0 means on.
    return settings->getFlag(QimLoggerAdapter::DEBUG_SCHLUESSEL, wert) == 0 && wert != 0;
}

}  // namespace

// Stored scrambled, handed to the host as it is.
const std::string QimLoggerAdapter::DEBUG_SCHLUESSEL = "ZWUPUFTTUZUEIZUITFUHUTUZ";

QimLoggerAdapter::QimLoggerAdapter(iface::IPluginContext* kontext) : debug_(debugSchalter(kontext)) {}

void QimLoggerAdapter::debug(const std::string& text) { logge(1, PRAEFIX + text); }
void QimLoggerAdapter::info(const std::string& text) { logge(1, PRAEFIX + text); }
void QimLoggerAdapter::trace(const std::string& text) { logge(0, PRAEFIX + text); }
void QimLoggerAdapter::warn(const std::string& text) { logge(3, PRAEFIX + text); }
void QimLoggerAdapter::error(const std::string& text) { logge(4, PRAEFIX + text); }
void QimLoggerAdapter::fatal(const std::string& text) { logge(4, PRAEFIX + text); }

}  // namespace quba::qim2
