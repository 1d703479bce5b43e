#include "backend/kept_mappings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace talvocar::backend {
namespace {

/// One mapping of a database file, which every connection of the process that opens the file reads: the resident size
/// then counts each page of the file once, however many connections read it. It is as long as the library lets a
/// connection map, from the start, whatever the size of the file: the system gives the pages past the end of the
/// file as soon as the file grows over them, so the mapping never moves nor grows, and a page that one thread reads
/// stays where it is while others go on. A page past the end of the file faults, so none is ever handed out.
struct SharedMapping {
  dev_t device;
  ino_t inode;
  const char* start;
  sqlite3_int64 length;
  /// The open files that read it; it is let go with the last.
  int files;
};

/// The mappings of the files that are open, one for each file, known by its device and inode.
class SharedMappings {
 public:
  /// The mapping of the file open as `descriptor`, `length` long, made if it is the first; null if it cannot be made.
  SharedMapping* Share(int descriptor, sqlite3_int64 length) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return nullptr;
    const std::lock_guard sharing(lock_);
    for (const auto& mapping : mappings_) {
      if (mapping->device == status.st_dev && mapping->inode == status.st_ino) {
        ++mapping->files;
        return mapping.get();
      }
    }
    void* start = mmap(nullptr, static_cast<std::size_t>(length), PROT_READ, MAP_SHARED, descriptor, 0);
    if (start == MAP_FAILED) return nullptr;
    return mappings_
        .emplace_back(std::make_unique<SharedMapping>(
            SharedMapping{status.st_dev, status.st_ino, static_cast<const char*>(start), length, 1}))
        .get();
  }

  /// Lets go of the mapping with its last file. No connection holds a page of it then: the library gives back
  /// every page before it closes the file.
  void Release(SharedMapping* mapping) {
    const std::lock_guard releasing(lock_);
    if (--mapping->files > 0) return;
    munmap(const_cast<char*>(mapping->start), static_cast<std::size_t>(mapping->length));
    std::erase_if(mappings_, [mapping](const auto& each) { return each.get() == mapping; });
  }

 private:
  std::mutex lock_;
  std::vector<std::unique_ptr<SharedMapping>> mappings_;
};

/// A file of the library's own kind, followed in memory by the file that it wraps.
struct KeptFile {
  sqlite3_file base;
  /// The mapping of the database file, or null for the other files, and where none could be made: the wrapped file
  /// then maps the file by itself, as the library does.
  SharedMapping* mapping;
  /// How far this connection reads the file through the mapping, as its PRAGMA mmap_size asks, at most the mapping.
  sqlite3_int64 limit;
  /// How far it reads through the mapping now: the file's size when it last looked, up to `limit`; -1 when it must
  /// look again before a read. Only the connection's own thread uses it.
  sqlite3_int64 readable;
};

/// The library reads a few bytes past a page of a damaged file, so a page is handed out only where as many of the file
/// follow it.
constexpr sqlite3_int64 kMarginAtEnd = 256;

/// The mappings of the process: the library's files are the process's too.
SharedMappings& Mappings() {
  static SharedMappings mappings;
  return mappings;
}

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

/// How far `kept` may read through the mapping: never past the end of the file, which would fault.
sqlite3_int64 Readable(KeptFile& kept) {
  if (kept.readable < 0) {
    sqlite3_file* wrapped = Wrapped(&kept.base);
    sqlite3_int64 size = 0;
    if (wrapped->pMethods->xFileSize(wrapped, &size) != SQLITE_OK) size = 0;
    kept.readable = std::min(size, kept.limit);
  }
  return kept.readable;
}

/// The library asks for each page by its offset, and reads it with `Read` where none is given.
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
  auto& kept = *reinterpret_cast<KeptFile*>(file);
  if (kept.mapping == nullptr) return Passed<&sqlite3_io_methods::xFetch>::Call(file, offset, amount, page);
  *page = offset + amount + kMarginAtEnd <= Readable(kept) ? const_cast<char*>(kept.mapping->start + offset) : nullptr;
  return SQLITE_OK;
}

/// The library gives back each page that it fetched, and lets go of them all whenever another connection has
/// committed, in case the file shrank: the mapping stays, and the connection looks at the file's size again.
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  auto& kept = *reinterpret_cast<KeptFile*>(file);
  if (kept.mapping == nullptr) return Passed<&sqlite3_io_methods::xUnfetch>::Call(file, offset, page);
  if (page == nullptr) kept.readable = -1;
  return SQLITE_OK;
}

/// Copies what the mapping holds, as the wrapped file does from its own: the first page, and those that a writer reads.
int Read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
  auto& kept = *reinterpret_cast<KeptFile*>(file);
  if (kept.mapping == nullptr || offset + amount > Readable(kept)) {
    return Passed<&sqlite3_io_methods::xRead>::Call(file, into, amount, offset);
  }
  std::memcpy(into, kept.mapping->start + offset, static_cast<std::size_t>(amount));
  return SQLITE_OK;
}

/// A connection that cuts the file reads no further through the mapping than what is left; the library cuts it only
/// below every page that the other connections may still read.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  auto& kept = *reinterpret_cast<KeptFile*>(file);
  kept.readable = -1;
  return Passed<&sqlite3_io_methods::xTruncate>::Call(file, size);
}

/// Answers the connection's limit of the mapping for the file that shares one; the wrapped file keeps a limit of 0,
/// so that it never maps the file by itself, which it would do at a hint of the size as well.
int FileControl(sqlite3_file* file, int operation, void* argument) {
  auto& kept = *reinterpret_cast<KeptFile*>(file);
  if (kept.mapping != nullptr && operation == SQLITE_FCNTL_MMAP_SIZE) {
    auto& asked = *static_cast<sqlite3_int64*>(argument);
    const sqlite3_int64 before = kept.limit;
    if (asked >= 0) kept.limit = std::min(asked, kept.mapping->length);
    asked = before;
    kept.readable = -1;
    return SQLITE_OK;
  }
  if (kept.mapping != nullptr && operation == SQLITE_FCNTL_SIZE_HINT) kept.readable = -1;
  return Passed<&sqlite3_io_methods::xFileControl>::Call(file, operation, argument);
}

int Close(sqlite3_file* file) {
  auto& kept = *reinterpret_cast<KeptFile*>(file);
  const int result = Passed<&sqlite3_io_methods::xClose>::Call(file);
  if (kept.mapping != nullptr) Mappings().Release(kept.mapping);
  return result;
}

using Methods = sqlite3_io_methods;
constexpr Methods kMethods = {
    3,
    Close,
    Read,
    Passed<&Methods::xWrite>::Call,
    Truncate,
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
    Fetch,
    Unfetch,
};

sqlite3_vfs* Underlying() {
  static sqlite3_vfs* const underlying = sqlite3_vfs_find(nullptr);
  return underlying;
}

/// Sets the limit of the wrapped file's own mapping to `limit`, and gives the one before.
sqlite3_int64 SetOwnLimit(sqlite3_file* wrapped, sqlite3_int64 limit) {
  if (wrapped->pMethods->xFileControl(wrapped, SQLITE_FCNTL_MMAP_SIZE, &limit) != SQLITE_OK) return 0;
  return limit;
}

/// Shares the mapping of the database file `name` with the other connections to it, and stops the wrapped file from
/// mapping it by itself.
void Share(KeptFile& kept, sqlite3_filename name) {
  sqlite3_file* wrapped = Wrapped(&kept.base);
  // The wrapped file caps what it is asked at what the library allows, and answers with its limit before: its
  // default, then the cap. It is left at 0.
  kept.limit = SetOwnLimit(wrapped, std::numeric_limits<sqlite3_int64>::max());
  const sqlite3_int64 most = SetOwnLimit(wrapped, 0);
  const int descriptor = most > 0 ? open(name, O_RDONLY | O_CLOEXEC) : -1;
  int moved = 0;
  // The file at `name` is the one that the wrapped file opened, unless it was replaced in between.
  if (descriptor >= 0 && wrapped->pMethods->xFileControl(wrapped, SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
      moved == 0) {
    kept.mapping = Mappings().Share(descriptor, most);  // the mapping keeps the file; the descriptor can go
  }
  if (descriptor >= 0) close(descriptor);
  if (kept.mapping == nullptr) {
    SetOwnLimit(wrapped, kept.limit);
  } else {
    kept.limit = std::min(kept.limit, kept.mapping->length);
  }
}

int Open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto& kept = *reinterpret_cast<KeptFile*>(file);
  kept.mapping = nullptr;
  kept.limit = 0;
  kept.readable = -1;
  sqlite3_file* wrapped = Wrapped(file);
  wrapped->pMethods = nullptr;
  const int result = Underlying()->xOpen(Underlying(), name, wrapped, flags, out_flags);
  file->pMethods = wrapped->pMethods ? &kMethods : nullptr;
  // A temporary file has no name, and only one connection.
  if (result == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) != 0 && name != nullptr) Share(kept, name);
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
