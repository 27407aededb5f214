#include "app/DemoTour.h"

#include <filesystem>
#include <fstream>

#include "app/ScenarioRunner.h"

namespace sp {
namespace {

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Both the "step-" prefix and the .png ending must match, so other files in the folder are kept.
bool IsOldPicture(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  return name.rfind("step-", 0) == 0 && file.extension() == ".png";
}

}  // namespace

int DemoTour::Run(const std::string& scriptPath, bool echoLog, std::ostream& out) {
  if (!ScenarioRunner::LoadContent(out)) return 2;
  std::error_code error;
  if (!folder_.empty()) {
    std::filesystem::create_directories(folder_, error);
    if (error) {
      out << "The demo cannot write into " << folder_ << ": " << error.message() << "\n";
      return 2;
    }
    // Pictures of an earlier demo would stand beside this one's in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
      if (IsOldPicture(entry.path())) std::filesystem::remove(entry.path(), error);
  }
  if (!camera_) note_ = "This build has no desktop window, so the demo has no pictures.";

  ScenarioOptions options;
  options.echoLog = echoLog;
  // The callbacks refer to this tour and to the output stream, so both must outlive the runner's
  // call below.
  if (camera_) options.atStart = [this](ScenarioGame& game) { camera_->Watch(game); };
  options.narrate = [this, &out](ScenarioGame& game, const std::string& sentence) {
    TakeStep(game, sentence, out);
  };
  const ScenarioResult result = ScenarioRunner(options).RunFile(scriptPath, out);

  if (!folder_.empty()) {
    const std::string index = folder_ + "/index.html";
    std::ofstream file(index, std::ios::binary | std::ios::trunc);
    file << Html(steps_, note_);
    // Closing flushes the buffered page, so a full disk may show only now; the stream is therefore
    // tested after the close.
    file.close();
    if (!file) {
      out << "The demo could not write " << index << "\n";
      return 2;
    }
    out << "The demo's steps with their pictures: " << index << "\n";
  }
  if (!note_.empty()) out << note_ << "\n";
  // A failed index has already returned 2 above, so that result takes precedence over a failed
  // check.
  return result.Ok() ? 0 : 1;
}

void DemoTour::TakeStep(ScenarioGame& game, const std::string& sentence, std::ostream& out) {
  Step step{sentence, ""};
  // The step is appended only at the end, so its number is the present size plus one.
  const std::string number = std::to_string(steps_.size() + 1);
  out << number << ". " << sentence << "\n";
  if (camera_ && !folder_.empty()) {
    // Numbers below 10 get a leading zero, as in step-07.png and step-12.png, so names sort in
    // step order up to 99.
    const std::string name = "step-" + std::string(number.size() < 2 ? "0" : "") + number + ".png";
    std::string error;
    // A failed picture does not stop the tour: the step is kept with an empty picture name, and
    // only the first reason is noted.
    if (camera_->Snap(game, folder_ + "/" + name, error))
      step.picture = name;
    else if (note_.empty())
      note_ = "No picture of step " + number + ": " + error;
  }
  steps_.push_back(std::move(step));
}

std::string DemoTour::Html(const std::vector<Step>& steps, const std::string& note) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Strikepoint: the demo</title>\n<style>\n"
      "body { background: #141a22; color: #e8ecf0; font-family: sans-serif; margin: 2em auto;"
      " max-width: 1320px; padding: 0 1em; }\n"
      "figure { margin: 0 0 2.5em; }\n"
      "img { width: 100%; max-width: 1280px; border: 1px solid #3a4654; }\n"
      "figcaption { font-size: 1.2em; margin-top: 0.5em; }\n"
      ".note { color: #f0b840; }\n"
      "</style>\n</head>\n<body>\n<h1>Strikepoint: the demo, step by step</h1>\n";
  if (!note.empty()) html += "<p class=\"note\">" + Escaped(note) + "</p>\n";
  int number = 0;
  for (const Step& step : steps) {
    html += "<figure>\n";
    if (!step.picture.empty())
      html +=
          "<img src=\"" + Escaped(step.picture) + "\" alt=\"" + Escaped(step.sentence) + "\">\n";
    html += "<figcaption>" + std::to_string(++number) + ". " + Escaped(step.sentence) +
            "</figcaption>\n</figure>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace sp
