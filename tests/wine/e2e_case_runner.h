// The frame of an end-to-end driver: named cases run one after another in
// this process, each printing PASS or FAIL with its name, and the few
// helpers every case needs (how long a step may take, Wine's names for
// the build tree's Unix paths, findings collected as text).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace zuvo {

// What went wrong in one case, each finding separated by "; ".
class Findings {
  public:
    void add(const std::string& finding) { text_ += (text_.empty() ? "" : "; ") + finding; }
    // Adds "<what>: "<seen>", expected "<expected>"" when the two differ.
    void expectText(const std::string& what, const std::string& seen, const std::string& expected);
    void expectNumber(const std::string& what, long long seen, long long expected);
    void expectTrue(const std::string& what, bool condition) {
        if (!condition) add(what);
    }
    // The findings of one row of a table, named by the row, when it has any.
    void addRow(const std::string& row, const Findings& rowFindings) {
        if (!rowFindings.empty()) add(row + ": " + rowFindings.text());
    }
    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }

  private:
    std::string text_;
};

struct E2eCase {
    std::string name;
    // Given the viewer program; returns the empty text on success, else
    // what went wrong.
    std::function<std::string(const std::string& viewer)> run;
};

// How long one step (start to window, a dialog to show, the end) may take
// before a case gives up; Wine on an emulated CPU is slow. Overridden by
// ZUVO_E2E_STEP_SECONDS.
DWORD stepTimeoutMs();

// Control characters shown as escapes, for messages.
std::string visible(const std::string& text);
// The items with the separator between them: a list compared as one text.
std::string joined(const std::vector<std::string>& items, const std::string& separator = " | ");

// The build system hands us Unix paths; Wine names them for Windows programs.
std::string windowsPath(const std::string& path);
// The folder this program was started from, without a trailing backslash.
std::string programFolder();

// `driver <zuvo.exe> [case ...]`: runs the named cases, or all of them, and
// returns the process exit code (0 when every case passed).
int runE2eCases(int argc, char** argv, const std::vector<E2eCase>& cases);

}  // namespace zuvo
