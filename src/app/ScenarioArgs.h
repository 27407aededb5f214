#pragma once
// The words of a scenario line after its command (for `expect`, after the check's name), with
// typed accessors. Every accessor throws ScenarioError with a message naming the command when
// the word is missing or of the wrong kind, so a handler can read its arguments in one go:
//
//   int n = args.Int(0);              // `kill 3`
//   std::string id = args.Text(1);    // a bare word or a quoted string
//   args.ExpectCount(2);              // nothing more on the line
#include <cstddef>
#include <string>
#include <vector>

#include "app/ScenarioToken.h"
#include "app/ScenarioValue.h"

namespace sp {

class ScenarioArgs {
 public:
  ScenarioArgs(std::string command, std::vector<ScenarioToken> tokens)
      : command_(std::move(command)), tokens_(std::move(tokens)) {}

  // The command these arguments belong to ("frames", "expect store").
  const std::string& Command() const { return command_; }
  std::size_t Count() const { return tokens_.size(); }
  bool Has(std::size_t i) const { return i < tokens_.size(); }
  const ScenarioToken& At(std::size_t i) const;
  const std::vector<ScenarioToken>& Tokens() const { return tokens_; }

  // An unquoted word.
  const std::string& Word(std::size_t i) const;
  // A quoted string.
  const std::string& String(std::size_t i) const;
  // A bare word or a quoted string (keys, scene names, addresses).
  const std::string& Text(std::size_t i) const;
  int Int(std::size_t i) const;
  double Number(std::size_t i) const;
  bool Bool(std::size_t i) const;
  // One of the given words, as its position in `choices` (`internet off|carrier|lan`).
  std::size_t Choice(std::size_t i, const std::vector<std::string>& choices) const;
  // The words from i to the end of the line as one value.
  ScenarioValue ValueFrom(std::size_t i) const;

  // Throws unless the line has exactly `count` arguments.
  void ExpectCount(std::size_t count) const;
  void ExpectCount(std::size_t low, std::size_t high) const;

 private:
  [[noreturn]] void Wrong(std::size_t i, const std::string& wanted) const;

  std::string command_;
  std::vector<ScenarioToken> tokens_;
};

}  // namespace sp
