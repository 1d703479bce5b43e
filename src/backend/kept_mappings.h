#pragma once

namespace talvocar::backend {

/// Makes the files that SQLite opens from now on keep their mapping into memory while their size stays the same,
/// rather than map them again at every read that follows another connection's commit. Once for the process.
void KeepMappings();

}  // namespace talvocar::backend
