// Measures ratios, each as the median of alternating runs. Run it through tools/bench.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "app/toolkit/instance.h"
#include "app/toolkit/toolkit.h"
#include "library/agreement_marker.h"
#include "library/paths.h"
#include "library/text_file.h"

namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::wstring>;
using Measurement = std::function<double()>;

constexpr int kFew = 100;
// The captions passed to Compare spell out both counts, so a change here needs the same change
// there.
constexpr int kMany = 32'767;

// The seed is fixed, so a given count yields the same names on each run, and both sides of a
// comparison work on equal input.
Names MakeNames(int count) {
  const std::wstring_view latin = L"abcdefghijklmnopqrstuvwxyz  ";
  const std::wstring_view cyrillic = L"абвгдеёжзиклмнопрстуфхцчшэюя  ";
  std::mt19937 random(1);
  Names names(count);
  for (std::wstring& name : names) {
    const std::wstring_view letters = random() % 4 == 0 ? cyrillic : latin;
    name.resize(8 + random() % 24);
    for (wchar_t& letter : name) letter = letters[random() % letters.size()];
  }
  return names;
}

double Milliseconds(const ui::Event& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; with the
// 15 values from Compare, the middle is index 7.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Divides within each pair of neighbouring runs, so a slowdown that lasts over a pair largely
// cancels out. The verdict rests on the median of these ratios, which need not equal the quotient
// of the two medians printed after it.
void Compare(const char* what, const char* unit, double limit, const Measurement& ours,
             const Measurement& theirs) {
  constexpr int kRuns = 15;
  std::vector<double> ourValues;
  std::vector<double> theirValues;
  std::vector<double> ratios;
  for (int run = 0; run < kRuns; ++run) {
    ourValues.push_back(ours());
    theirValues.push_back(theirs());
    ratios.push_back(ourValues.back() / theirValues.back());
  }
  std::printf("%-50s %5.2fx  %-6s (at most %.2fx; %.1f against %.1f %s)\n", what, Median(ratios),
              Median(ratios) <= limit ? "ok" : "MISSED", limit, Median(ourValues),
              Median(theirValues), unit);
  std::fflush(stdout);
}

struct Program {
  fs::path executable;
  const wchar_t* caption;
};

// Points the library at a temporary folder named after the count, such as 100, and fills it there.
// copy_file throws if its target exists, so each run needs a fresh temporary folder.
Program Install(int games) {
  const fs::path folder = fs::temp_directory_path() / std::to_wstring(games);
  library::Locations locations = library::StandardLocations();
  locations.programFolder = folder;
  library::SetLocations(locations);
  fs::create_directories(library::Folder(library::Shelf::kCodes));
  fs::copy_file(fs::path(library::ExecutableFolder()) / L"Tricklore.exe",
                folder / L"Tricklore.exe");
  if (!library::Replace(library::ListFile(library::Shelf::kCodes), MakeNames(games)) ||
      !library::RecordAgreement()) {
    throw std::runtime_error("cannot write the library");
  }
  return {folder / L"Tricklore.exe", L"Tricklore"};
}

struct Cost {
  double milliseconds;  // until the window is shown and its program answers
  double megabytes;     // at the peak
};

// Starts a new process for each value. The window is found by its caption, so no other window with
// that caption may be open.
Cost Start(const Program& program) {
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION process{};
  const double time = Milliseconds([&] {
    CreateProcessW(program.executable.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                   nullptr, &startup, &process);
    while (!IsWindowVisible(FindWindowW(nullptr, program.caption))) {
      // The wait is both a pause of about 1 ms and a check that the process still runs. If
      // CreateProcessW failed, the handle is null, the wait fails too, and the loop throws instead
      // of spinning.
      if (WaitForSingleObject(process.hProcess, 1) != WAIT_TIMEOUT) {
        throw std::runtime_error("the program did not show its window");
      }
    }
    // SendMessageW returns once the window's thread has handled the message, so the time includes
    // any work that keeps it from answering.
    SendMessageW(FindWindowW(nullptr, program.caption), WM_NULL, 0, 0);
  });
  RedrawWindow(FindWindowW(nullptr, program.caption), nullptr, nullptr,
               RDW_UPDATENOW | RDW_ALLCHILDREN);  // painting takes memory too
  PROCESS_MEMORY_COUNTERS memory{};
  GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
  TerminateProcess(process.hProcess, 0);
  // TerminateProcess does not wait for the end. Without this line, the next Start could find the
  // old window and stop its clock too early.
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return {time, static_cast<double>(memory.PeakWorkingSetSize) / (1 << 20)};
}

void ComparePrograms() {
  const Program empty{fs::path(library::ExecutableFolder()) / L"empty_window.exe", L"Empty"};
  const Program few = Install(kFew);
  const Program many = Install(kMany);
  // The inner lambda refers to the Program itself, so the locals above must outlive the Compare
  // calls.
  const auto time = [](const Program& it) { return [&] { return Start(it).milliseconds; }; };
  const auto memory = [](const Program& it) { return [&] { return Start(it).megabytes; }; };
  Compare("start with 100 games / an empty window", "ms", 2, time(few), time(empty));
  Compare("start with 32,767 games / with 100", "ms", 1.5, time(many), time(few));
  Compare("peak memory with 32,767 games / an empty window", "MiB", 2, memory(many), memory(empty));
}

// Hidden, as the main window is while it is being filled.
class Lists : public ui::Window {
 public:
  Lists() : Window(L"Lists", {6000, 6300}) {}

  ui::ListBox ours{*this, {0, 0, 3000, 6300}, {.sorted = true}};
  // These are pixels: 3000 / 15 = 200 and 6300 / 15 = 420, so at 96 DPI both lists have the same
  // size.
  HWND plain = CreateWindowW(L"ListBox", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_SORT, 200, 0,
                             200, 420, hWnd(), nullptr, nullptr, nullptr);
};

void CompareLists() {
  ui::Instance<Lists> lists;
  const Names names = MakeNames(kMany);
  // For LB_FINDSTRING, -1 means a search of the whole list from the top; the other two messages
  // ignore it.
  const auto tellPlain = [plain = lists->plain](UINT message, const wchar_t* text) {
    SendMessageW(plain, message, -1, reinterpret_cast<LPARAM>(text));
  };

  const auto fillOurs = [&] {
    lists->ours.Clear();
    return Milliseconds([&] { lists->ours.AddItems(names); });
  };
  const auto fillPlain = [&] {
    tellPlain(LB_RESETCONTENT, nullptr);
    return Milliseconds([&] {
      for (const std::wstring& name : names) tellPlain(LB_ADDSTRING, name.c_str());
    });
  };
  Compare("filling 32,767 names / a plain sorted list box", "ms", 0.2, fillOurs, fillPlain);

  // The names hold no digit, so this text cannot match. Both lists are still full from the last
  // run of the filling.
  const auto searchOurs = [&] { return Milliseconds([&] { lists->ours.FindPrefix(L"doom 9"); }); };
  const auto searchPlain = [&] {
    return Milliseconds([&] { tellPlain(LB_FINDSTRING, L"doom 9"); });
  };
  Compare("a search in vain / the list box's own", "ms", 0.25, searchOurs, searchPlain);
}

}  // namespace

int main() try {
  ComparePrograms();
  // CompareLists shows no window, so Run ends the loop by itself once it returns.
  ui::Run(CompareLists);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
