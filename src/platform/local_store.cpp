/*
 * Holds each record as JSON text; an unknown name yields empty text, which reads as an empty
 * record.
 */
#include "platform/local_store.h"

#include <nlohmann/json.hpp>

#include "platform/json_text.h"

namespace talvocar {

Json MemoryStore::Read(const std::string& name) { return ParseJson(texts_[name]).value_or(Json::object()); }

void MemoryStore::Write(const std::string& name, const Json& record) { texts_[name] = DumpJson(record); }

}  // namespace talvocar
