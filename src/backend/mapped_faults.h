#pragma once

#include <filesystem>

namespace talvocar::backend {

/// The status with which the process stops when a mapped file fails it.
inline constexpr int kMappedFaultStatus = 1;

/// From now on, a read of a mapped page that the system cannot give, because the file was cut short under the
/// mapping or its disk failed, stops the process with `kMappedFaultStatus` and one line on the error output that
/// names `database_file`, rather than leaving it to be killed in silence by the signal. The connections map the
/// database file and the index of its log, so any such fault is one of the database.
void StopOnMappedFault(const std::filesystem::path& database_file);

}  // namespace talvocar::backend
