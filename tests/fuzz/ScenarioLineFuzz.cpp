// Fuzzes the reading of scenario lines: the lexer, the values made of its tokens and the address
// parser. A line that cannot be read is a ScenarioError with a message; anything else escaping,
// a crash, or a number token outside what the lexer promises (an int, a decimal that rounds to
// a finite float) is a fault.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ScenarioAddress.h"
#include "app/ScenarioError.h"
#include "app/ScenarioLexer.h"
#include "app/ScenarioValue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  std::vector<sp::ScenarioToken> tokens;
  try {
    tokens = sp::ScenarioLexer::Tokenize(line);
  } catch (const sp::ScenarioError&) {
    return 0;
  }
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const sp::ScenarioToken& token = tokens[i];
    if (token.kind == sp::ScenarioToken::Kind::Number &&
        (!std::isfinite(token.number) ||
         (token.isInteger && (token.number < -2147483648.0 || token.number > 2147483647.0)) ||
         (!token.isInteger && std::fabs(token.number) >= 0x1.ffffffp127))) {
      std::fprintf(stderr, "the lexer let the number %s through\n", token.text.c_str());
      std::abort();
    }
    try {
      sp::ScenarioValue::Parse(tokens, i);
    } catch (const sp::ScenarioError&) {
    }
    if (token.kind != sp::ScenarioToken::Kind::Word) continue;
    try {
      sp::ScenarioAddress::Parse(token.text);
    } catch (const sp::ScenarioError&) {
    }
  }
  return 0;
}
