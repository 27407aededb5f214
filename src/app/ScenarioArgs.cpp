/*
 * Gives command handlers checked access to the tokens of one scenario line. The accessors test
 * that a token is there, and mostly its kind, before they use it. A mismatch goes to Wrong, which
 * throws and never returns, so the code after a test can rely on the token. ValueFrom and
 * ExpectCount also throw errors of their own that name the command.
 */
#include "app/ScenarioArgs.h"

#include "app/ScenarioError.h"

namespace sp {

// Positions count from 1 in messages: with i = 1 the text says `argument 2`. A string gets its
// quotes back, so that "3" and 3 look different in the error.
void ScenarioArgs::Wrong(std::size_t i, const std::string& wanted) const {
  if (i >= tokens_.size())
    throw ScenarioError("`" + command_ + "` needs " + wanted + " as argument " +
                        std::to_string(i + 1));
  const ScenarioToken& t = tokens_[i];
  std::string written = t.kind == ScenarioToken::Kind::String ? "\"" + t.text + "\"" : t.text;
  throw ScenarioError("`" + command_ + "` needs " + wanted + " as argument " +
                      std::to_string(i + 1) + ", got " + written);
}

const ScenarioToken& ScenarioArgs::At(std::size_t i) const {
  if (i >= tokens_.size()) Wrong(i, "a value");
  return tokens_[i];
}

const std::string& ScenarioArgs::Word(std::size_t i) const {
  if (i >= tokens_.size() || tokens_[i].kind != ScenarioToken::Kind::Word) Wrong(i, "a word");
  return tokens_[i].text;
}

const std::string& ScenarioArgs::String(std::size_t i) const {
  if (i >= tokens_.size() || tokens_[i].kind != ScenarioToken::Kind::String)
    Wrong(i, "a quoted string");
  return tokens_[i].text;
}

// Refuses only a range, so a number token passes too and gives its text.
const std::string& ScenarioArgs::Text(std::size_t i) const {
  if (i >= tokens_.size() || tokens_[i].kind == ScenarioToken::Kind::Range)
    Wrong(i, "a name or a quoted string");
  return tokens_[i].text;
}

int ScenarioArgs::Int(std::size_t i) const {
  if (i >= tokens_.size() || tokens_[i].kind != ScenarioToken::Kind::Number ||
      !tokens_[i].isInteger)
    Wrong(i, "an integer");
  return static_cast<int>(tokens_[i].number);
}

double ScenarioArgs::Number(std::size_t i) const {
  if (i >= tokens_.size() || tokens_[i].kind != ScenarioToken::Kind::Number) Wrong(i, "a number");
  return tokens_[i].number;
}

// Choice returns the position in the list, so 1 stands for true. Only the bare words match: a
// quoted "true" or the number 1 throws.
bool ScenarioArgs::Bool(std::size_t i) const {
  return Choice(i, {"false", "true"}) == 1;
}

std::size_t ScenarioArgs::Choice(std::size_t i, const std::vector<std::string>& choices) const {
  if (i < tokens_.size() && tokens_[i].kind == ScenarioToken::Kind::Word)
    for (std::size_t c = 0; c < choices.size(); ++c)
      if (tokens_[i].text == choices[c]) return c;
  // Nothing matched, so the choices become the wanted text: fill, nofill and failshow read `fill,
  // nofill or failshow`.
  std::string wanted;
  for (std::size_t c = 0; c < choices.size(); ++c)
    wanted += (c == 0 ? "" : c + 1 == choices.size() ? " or " : ", ") + choices[c];
  Wrong(i, wanted);
}

ScenarioValue ScenarioArgs::ValueFrom(std::size_t i) const {
  if (i >= tokens_.size()) Wrong(i, "a value");
  // The value parser is not given the command's name, so its errors are thrown again with the name
  // in front.
  try {
    return ScenarioValue::Parse(tokens_, i);
  } catch (const ScenarioError& e) {
    throw ScenarioError("`" + command_ + "`: " + e.what());
  }
}

void ScenarioArgs::ExpectCount(std::size_t count) const {
  ExpectCount(count, count);
}

// Both bounds are allowed counts. With low 1, high 2 and three tokens the message says `takes 1 to
// 2 arguments, got 3`.
void ScenarioArgs::ExpectCount(std::size_t low, std::size_t high) const {
  if (tokens_.size() >= low && tokens_.size() <= high) return;
  auto plural = [](std::size_t n) {
    return std::to_string(n) + (n == 1 ? " argument" : " arguments");
  };
  std::string wanted = low == high ? plural(low) : std::to_string(low) + " to " + plural(high);
  throw ScenarioError("`" + command_ + "` takes " + wanted + ", got " +
                      std::to_string(tokens_.size()));
}

}  // namespace sp
