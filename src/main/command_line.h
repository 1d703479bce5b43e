/*
 * Sorts the arguments into a map while it is constructed, and stops at the first bad one. Callers
 * should look at `fault` before they ask for values.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace talvocar {

/// The options of a program: `--flag`, `--name VALUE` or `--name=VALUE`.
class CommandLine {
 public:
  using Names = std::initializer_list<std::string_view>;

  CommandLine(int argc, char** argv, Names flags, Names with_value) {
    const auto among = [](Names names, std::string_view name) { return std::ranges::count(names, name) > 0; };
    for (int i = 1; i < argc && !fault_; ++i) {
      const std::string word = argv[i];
      // Without '=', `find` gives `npos` and the name is the whole word.
      const std::string name = word.substr(0, word.find('='));
      if (among(with_value, name)) {
        // "--data=x" yields "x"; "--data x" steps on to the next argument; a final "--data" yields
        // an empty value, which the next line reports.
        given_[name] = name != word ? word.substr(name.size() + 1) : ++i < argc ? argv[i] : "";
        if (given_[name].empty()) fault_ = "the option " + name + " needs a value";
      } else if (among(flags, word)) {
        // Indexing alone creates the entry that `Has` looks for.
        given_[word];
      } else {
        fault_ = "unknown option " + word + " (see --help)";
      }
    }
  }

  /// What is wrong with the first bad option, if there is one.
  const std::optional<std::string>& fault() const { return fault_; }

  bool Has(const std::string& name) const { return given_.contains(name); }
  std::string ValueOr(const std::string& name, const std::string& otherwise) const {
    return Has(name) ? given_.at(name) : otherwise;
  }

 private:
  std::map<std::string, std::string> given_;
  std::optional<std::string> fault_;
};

}  // namespace talvocar
