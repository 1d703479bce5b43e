#pragma once

#include <QCoreApplication>

namespace talvocar {

/// Makes Ctrl-C and the system's request to stop end `qt`'s event loop, as closing the window does.
void QuitOnStopSignals(QCoreApplication& qt);

}  // namespace talvocar
