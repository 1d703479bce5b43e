#pragma once

namespace talvocar::backend {

/// Makes the connections to a database file that SQLite opens from now on read it through one mapping into memory that
/// they share, kept while any of them has the file open, rather than each through its own, mapped again whenever
/// another connection's commit changed the file's size. Once for the process.
void KeepMappings();

}  // namespace talvocar::backend
