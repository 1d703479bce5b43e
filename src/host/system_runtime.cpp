/*
 * Builds the version text from Qt's platform and library names and leaves web addresses to the
 * desktop.
 */
#include "host/system_runtime.h"

#include <QDesktopServices>
#include <QSysInfo>
#include <QUrl>

namespace talvocar {

std::string SystemRuntime::VersionText() const {
  const QString product = QSysInfo::productType();
  // On Ubuntu the product is "ubuntu", so the kernel's "linux" is used.
  const QString platform = product == "android" ? "AND" : product == "ios" ? "IOS" : QSysInfo::kernelType();
  return (platform + ", Qt " + qVersion()).toStdString();
}

void SystemRuntime::OpenInBrowser(const std::string& address) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace talvocar
