#include "backend/kept_mappings.h"

#include <sqlite3.h>

namespace talvocar::backend {
namespace {

/// A file of the library's own kind, followed in memory by the file that it wraps.
struct KeptFile {
  sqlite3_file base;
  bool is_database;
  /// The size of the file when its mapping was last let go or made longer; -1 before.
  sqlite3_int64 size_unmapped;
  /// The step by which the library grows the file, as the connection set it; 0 if it was not set.
  int growth;
};

sqlite3_file* Wrapped(sqlite3_file* file) {
  return reinterpret_cast<sqlite3_file*>(reinterpret_cast<KeptFile*>(file) + 1);
}

/// A method that passes its call to the wrapped file.
template <auto Method, class = decltype(Method)>
struct Passed;
template <auto Method, class Result, class... Arguments>
struct Passed<Method, Result (*sqlite3_io_methods::*)(sqlite3_file*, Arguments...)> {
  static Result Call(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* wrapped = Wrapped(file);
    return (wrapped->pMethods->*Method)(wrapped, arguments...);
  }
};

/// Passes every control to the wrapped file, noting the step of growth that the connection sets.
int FileControl(sqlite3_file* file, int operation, void* argument) {
  auto& kept = *reinterpret_cast<KeptFile*>(file);
  if (operation == SQLITE_FCNTL_CHUNK_SIZE) kept.growth = *static_cast<int*>(argument);
  sqlite3_file* wrapped = Wrapped(file);
  return wrapped->pMethods->xFileControl(wrapped, operation, argument);
}

/// Makes the mapping of a file that grew longer in place, or moves it whole, which keeps the pages already faulted in:
/// letting it go and mapping it anew made every connection fault in each page again, and their unmappings of 1.2 GB
/// each queued on the process's lock of its memory map, which held up the readers for up to 50 ms. The library's own
/// hint of a size does that, for a size that asks for no growth: whole steps of the file's growth, the rest being read
/// without the mapping.
int MapLonger(KeptFile& kept, sqlite3_int64 size) {
  sqlite3_int64 mapped = size / kept.growth * kept.growth;
  sqlite3_file* wrapped = Wrapped(&kept.base);
  return wrapped->pMethods->xFileControl(wrapped, SQLITE_FCNTL_SIZE_HINT, &mapped);
}

/// The library lets go of the whole mapping whenever another connection has committed, in case the file shrank; it
/// keeps it while the size is the same, and makes it longer when the file grew by whole steps of its growth.
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  auto& kept = *reinterpret_cast<KeptFile*>(file);
  sqlite3_file* wrapped = Wrapped(file);
  if (page == nullptr && kept.is_database) {
    sqlite3_int64 size = -1;
    if (wrapped->pMethods->xFileSize(wrapped, &size) == SQLITE_OK && size == kept.size_unmapped) return SQLITE_OK;
    const bool grew = kept.size_unmapped >= 0 && size > kept.size_unmapped && kept.growth > 0;
    kept.size_unmapped = size;
    if (grew) return MapLonger(kept, size);
  }
  return wrapped->pMethods->xUnfetch(wrapped, offset, page);
}

using Methods = sqlite3_io_methods;
constexpr Methods kMethods = {
    3,
    Passed<&Methods::xClose>::Call,
    Passed<&Methods::xRead>::Call,
    Passed<&Methods::xWrite>::Call,
    Passed<&Methods::xTruncate>::Call,
    Passed<&Methods::xSync>::Call,
    Passed<&Methods::xFileSize>::Call,
    Passed<&Methods::xLock>::Call,
    Passed<&Methods::xUnlock>::Call,
    Passed<&Methods::xCheckReservedLock>::Call,
    FileControl,
    Passed<&Methods::xSectorSize>::Call,
    Passed<&Methods::xDeviceCharacteristics>::Call,
    Passed<&Methods::xShmMap>::Call,
    Passed<&Methods::xShmLock>::Call,
    Passed<&Methods::xShmBarrier>::Call,
    Passed<&Methods::xShmUnmap>::Call,
    Passed<&Methods::xFetch>::Call,
    Unfetch,
};

sqlite3_vfs* Underlying() {
  static sqlite3_vfs* const underlying = sqlite3_vfs_find(nullptr);
  return underlying;
}

int Open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto& kept = *reinterpret_cast<KeptFile*>(file);
  kept.is_database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  kept.size_unmapped = -1;
  kept.growth = 0;
  sqlite3_file* wrapped = Wrapped(file);
  wrapped->pMethods = nullptr;
  const int result = Underlying()->xOpen(Underlying(), name, wrapped, flags, out_flags);
  file->pMethods = wrapped->pMethods ? &kMethods : nullptr;
  return result;
}

}  // namespace

void KeepMappings() {
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs own = *Underlying();
    own.szOsFile = static_cast<int>(sizeof(KeptFile)) + Underlying()->szOsFile;
    own.zName = "talvocar-kept-mappings";
    own.xOpen = Open;
    return own;
  }();
  [[maybe_unused]] static const int registered = sqlite3_vfs_register(&vfs, 1);
}

}  // namespace talvocar::backend
