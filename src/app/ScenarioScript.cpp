#include "app/ScenarioScript.h"

#include <exception>
#include <sstream>
#include <vector>

#include "app/ScenarioChecks.h"
#include "app/ScenarioContext.h"
#include "app/ScenarioError.h"
#include "app/ScenarioGame.h"
#include "app/ScenarioLexer.h"
#include "app/ScenarioProperties.h"
#include "app/ScenarioVerbs.h"

namespace sp {

ScenarioResult ScenarioScript::Run(const std::string& text) {
  result_ = {};
  ScenarioGame game(options_, out_);
  if (options_.atStart) options_.atStart(game);
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      if (options_.narrate) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, 3, "## ") == 0) {
          std::string sentence = line.substr(start + 3);
          sentence.erase(sentence.find_last_not_of(" \t\r") + 1);
          options_.narrate(game, sentence);
        }
      }
      RunLine(game, line, number);
    } catch (const ScenarioError& e) {
      out_ << file_ << ":" << number << ": " << e.what() << "\n";
      ++result_.failed;
      break;
    } catch (const std::exception& e) {
      out_ << file_ << ":" << number << ": the game stopped with an error: " << e.what() << "\n";
      ++result_.failed;
      break;
    }
  }
  if (options_.atEnd) options_.atEnd(game);
  // The end of a script is the app being closed, which saves: a next run on the same store
  // folder starts from the script's last changes.
  try {
    game.Close();
  } catch (const std::exception& e) {
    out_ << file_ << ": the game stopped with an error while closing: " << e.what() << "\n";
    ++result_.failed;
  }
  out_ << (result_.Ok() ? "PASS " : "FAIL ") << file_ << "\n";
  return result_;
}

void ScenarioScript::RunLine(ScenarioGame& game, const std::string& text, int line) {
  std::vector<ScenarioToken> tokens = ScenarioLexer::Tokenize(text);
  if (tokens.empty()) return;
  if (tokens[0].kind != ScenarioToken::Kind::Word)
    throw ScenarioError("a line starts with a command, got " + tokens[0].text);
  const std::string verb = tokens[0].text;

  if (verb != "expect") {
    const ScenarioVerbs::Handler* handler = ScenarioVerbs::Find(verb);
    if (!handler) throw ScenarioError("unknown command `" + verb + "`");
    // With the verb dropped, argument 0 is the first word after it.
    tokens.erase(tokens.begin());
    ScenarioContext ctx(game, ScenarioArgs(verb, std::move(tokens)), file_, line, out_,
                        result_.failed);
    (*handler)(ctx);
    return;
  }

  if (tokens.size() < 2) throw ScenarioError("`expect` needs a check or an address");
  const int failedBefore = result_.failed;
  const ScenarioToken& name = tokens[1];
  const ScenarioChecks::Handler* check =
      name.kind == ScenarioToken::Kind::Word ? ScenarioChecks::Find(name.text) : nullptr;
  if (check) {
    // Built before the erase, because name refers to an element of tokens that the erase
    // overwrites.
    std::string command = "expect " + name.text;
    tokens.erase(tokens.begin(), tokens.begin() + 2);
    ScenarioContext ctx(game, ScenarioArgs(command, std::move(tokens)), file_, line, out_,
                        result_.failed);
    (*check)(ctx);
  } else {
    tokens.erase(tokens.begin());
    ScenarioContext ctx(game, ScenarioArgs("expect", std::move(tokens)), file_, line, out_,
                        result_.failed);
    CheckAddress(ctx);
  }
  // One `expect` line adds at most one pass, however many comparisons its check makes.
  if (result_.failed == failedBefore) ++result_.passed;
}

void ScenarioScript::CheckAddress(ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  ScenarioAddress address = ScenarioAddress::Parse(args.Text(0));
  if (args.Count() < 2)
    ctx.Abort("`expect " + address.text + "` needs the value to expect after the address");
  ScenarioValue expected = args.ValueFrom(1);

  if (address.property.empty()) {
    ScenarioTarget target = ctx.Resolve(address);
    if (target.kind != ScenarioTarget::Kind::Value)
      ctx.Abort(target.address +
                " is an object, not a value: check a property of it (ADDRESS:PROPERTY VALUE)");
    ctx.Expect(expected, ScenarioReading(target.value, target.field->enumInfo), target.address);
    return;
  }

  // Looked up before the address is resolved, so a misspelt property is reported even when the
  // address leads nowhere.
  const ScenarioProperties::Handler* property = ScenarioProperties::Find(address.property);
  if (!property) ctx.Abort("unknown property " + address.property);
  // Must be set before the handler runs: `param` takes its NAME from it.
  ctx.SetDetail(address.propertyDetail);
  // Whether something exists is the one question an address that leads to nothing answers.
  AddressResolver::Result resolved = ctx.Resolver().Resolve(address);
  if (!resolved.target) {
    // A missing target makes `exists false` pass and `exists true` fail. Errors not marked missing
    // still abort.
    if (address.property == "exists" && resolved.missing) {
      ctx.Expect(expected, false, address.text);
      return;
    }
    ctx.Abort(resolved.error);
  }
  ctx.Expect(expected, (*property)(ctx, *resolved.target), address.text);
}

}  // namespace sp
