// Operates the packaged program from outside. The current folder holds the package, unpacked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/browser.h"
#include "support/user.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::absolute(L"Tricklore");
const fs::path kExecutable = kFolder / L"Tricklore.exe";

// Owns one run of the program. The destructor ends a run that is still going, so a failed test
// leaves no process behind; for one that has ended, only the handles remain to be closed. Copies
// are ruled out because they would close the same handles twice.
class Program {
 public:
  Program() {
    STARTUPINFOW startup{.cb = sizeof startup};
    EXPECT_TRUE(CreateProcessW(kExecutable.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process_));
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() {
    TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }

  DWORD WaitForExitCode() const {
    DWORD code = STILL_ACTIVE;
    // STILL_ACTIVE is what the system reports for a running process, so a program that ended with
    // that very number would seem to run for ever.
    WaitUntil([&] { return GetExitCodeProcess(process_.hProcess, &code) && code != STILL_ACTIVE; });
    return code;
  }

 private:
  PROCESS_INFORMATION process_{};
};

// The controls of one class, front to back.
std::vector<HWND> All(HWND window, const std::wstring& nativeClass) {
  std::vector<HWND> controls = ControlsOf(window);
  // Removing the others keeps the order, and callers pick boxes by position.
  std::erase_if(controls, [&](HWND control) { return ClassOf(control) != nativeClass; });
  return controls;
}

void ClickOn(HWND window, const std::wstring& caption) {
  const std::vector<HWND> controls = ControlsOf(window);
  const auto control = std::ranges::find(controls, caption, TextOf);
  // A failed assertion leaves only this helper, not the test that called it.
  ASSERT_NE(control, controls.end());
  // The program reacts in its own process, so a button that an earlier click enables may still be
  // disabled for a moment.
  WaitUntil([&] { return IsWindowEnabled(*control); });
  Click(*control);
}

// Wine does not let one process read another's menus, so they are worked by the arrow keys.
struct MenuPath {
  // Steps from the first menu: {3, 1} goes three menus to the right, one item down, and then
  // presses Enter.
  int right, down;
};
constexpr MenuPath kWalkthroughs{0, 1}, kReload{0, 2}, kExit{0, 3}, kAddCodes{1, 0}, kAddOns{2, 0},
    kWhatsNew{3, 1}, kAnnouncements{3, 2}, kAbout{3, 3};

void Choose(HWND window, MenuPath path) {
  // Posted, not sent: an open menu runs its own message loop, and a sent message would not return
  // until the menu closed. The keys queue up for that loop.
  PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
  for (const auto& [key, times] :
       {std::pair(VK_RIGHT, path.right), {VK_DOWN, path.down}, {VK_RETURN, 1}}) {
    for (int i = 0; i < times; ++i) PostMessageW(window, WM_KEYDOWN, key, 0);
  }
}

void WaitForOnly(const std::wstring& caption, const std::string& where = Here()) {
  WaitUntil([&] { return ShownWindows() == Texts{caption}; }, where);
}

// Relies on the stacking order: the search box is the front edit control and the display the
// rearmost.
std::wstring CodesFor(HWND main, const std::wstring& search) {
  const std::vector<HWND> boxes = All(main, L"Edit");
  Type(boxes.front(), search);
  return TextOf(boxes.back());
}

Texts Games(HWND main) { return ItemsOf(All(main, L"ListBox").at(0)); }

void AddCodes(HWND main, const std::wstring& name, const std::wstring& codes) {
  Choose(main, kAddCodes);
  HWND editor = WaitForWindow(L"Добавление кодов");
  Type(All(editor, L"Edit").at(0), name);
  Type(All(editor, L"Edit").at(1), codes);
  // No wait follows, because storing under a known name brings up a question that the caller has
  // to answer.
  ClickOn(editor, L"Добавить коды");
}

// Closes the first four windows one at a time, but not the about window or the two opened from it,
// so the caller goes on to leave the program without having closed them.
void VisitEveryOtherWindow(HWND main) {
  for (const auto& [item, caption] : {
           std::pair(kAddOns, L"Инфо. о доп. программах (редактированно от 10.03.2005)"),
           {kWhatsNew, L"Что новго"},
           {kAnnouncements, L"Объявления/предложения"},
           {kWalkthroughs, L"Прохождение"},
       }) {
    Choose(main, item);
    Close(WaitForWindow(caption));
    WaitForOnly(L"Tricklore");
  }

  Choose(main, kAbout);
  HWND about = WaitForWindow(L"О разработчиках");
  ClickOn(about, L"Нам прислылали коды");
  WaitForWindow(L"Участастники присылавшие коды");
  ClickOn(about, L"Скачать");
  WaitForWindow(L"Скачать");

  // A downloaded archive may bring a file of this name, which must not be the one to start.
  fs::copy_file(kExecutable, kFolder / L"rundll32.exe");
  // Set up before the click, so that it is there when the address arrives.
  const Browser browser;
  ClickOn(about, L"https://tricklore.example");
  EXPECT_THAT(browser.WaitFor(1),
              testing::ElementsAre(
                  testing::AnyOf(L"https://tricklore.example", L"https://tricklore.example/")));
}

TEST(Package, HoldsTheProgramAndAWholeLibrary) {
  EXPECT_LE(fs::file_size(kExecutable), 2U << 20);
  Texts files;
  for (const auto& entry : fs::directory_iterator(kFolder))
    files.push_back(entry.path().filename());
  // Holds only for a freshly unpacked package, since the run further down leaves more files in
  // this folder.
  EXPECT_THAT(files, testing::UnorderedElementsAre(L"Tricklore.exe", L"коды"));

  // The line break put in front lets the first name be found as a whole line like the others, so
  // Doom is not mistaken for part of Doom II.
  const std::wstring list = L"\r\n" + FromAnsi(BytesOf(kFolder / L"коды" / L"список.txt").value());
  std::ptrdiff_t games = 0;
  for (const auto& entry : fs::directory_iterator(kFolder / L"коды")) {
    if (entry.path().stem() == L"список") continue;
    ++games;
    EXPECT_NE(list.find(L"\r\n" + entry.path().stem().native() + L"\r\n"), std::wstring::npos);
  }
  EXPECT_GE(games, 20);
  // One \r comes from the break added above and one from each game's line, so a repeated name or
  // one without a file makes the count too high.
  EXPECT_EQ(std::ranges::count(list, L'\r'), games + 1);
}

TEST(Package, MarksItsCyrillicNamesAsUtf8) {
  constexpr std::size_t kNameOffset = 46;  // in an entry of the archive's directory
  constexpr std::size_t kFlagOffset = 9;
  constexpr char kUtf8Flag = 0x08;
  const std::string zip = BytesOf(L"Tricklore.zip").value();
  // The archive's directory comes after the files themselves, so the last occurrence of the name
  // is the one in the directory. If the name is not found at all, the offset is out of range and
  // substr throws, which fails the test.
  const std::size_t entry = zip.rfind("Tricklore/коды/список.txt") - kNameOffset;
  ASSERT_EQ(zip.substr(entry, 4), "PK\1\2");
  // UTF-8 names are marked by bit 11 of a two-byte, little-endian field at offset 8, so the bit is
  // 0x08 in the second byte.
  EXPECT_TRUE(zip[entry + kFlagOffset] & kUtf8Flag);
}

TEST(EndToEnd, ANewUserAddsCodesAndFindsThemAgain) {
  fs::remove(L"C:\\WINDOWS\\system32\\cheat.txt");
  const Program firstRun;
  HWND agreement = WaitForWindow(L"Соглашение");
  ClickOn(agreement, L"Я согласен с этими правилами");
  ClickOn(agreement, L"Далее");
  WaitForOnly(L"Tricklore");
  HWND main = WaitForWindow(L"Tricklore");
  // Counted instead of fixed, so the library may grow without a change here.
  const std::size_t shipped = Games(main).size();
  EXPECT_NE(CodesFor(main, L"кАзаки").find(L"\r\n-money-   запас"), std::wstring::npos);

  AddCodes(main, L"Моя игра", L"-первый- код");
  WaitForOnly(L"Tricklore");
  EXPECT_EQ(CodesFor(main, L"моя"), L"-первый- код\r\n");
  AddCodes(main, L"Моя игра", L"-второй- код");
  Answer(IDYES);
  WaitForOnly(L"Tricklore");

  Choose(main, kReload);
  ClickOn(WaitForWindow(L"Соглашение"), L"Далее");
  WaitForOnly(L"Tricklore");
  // The game was stored twice but must be listed once, also after the reload.
  EXPECT_EQ(Games(main).size(), shipped + 1);

  VisitEveryOtherWindow(main);
  Choose(main, kExit);
  // Zero means the program ended by itself, as the destructor would have ended it with 1.
  EXPECT_EQ(firstRun.WaitForExitCode(), 0U);
  EXPECT_FALSE(fs::exists(kFolder / L"url.url"));

  const Program secondRun;
  WaitForOnly(L"Tricklore");
  // The earlier handle belonged to the process that has ended, so the window is looked up again.
  main = WaitForWindow(L"Tricklore");
  EXPECT_EQ(Games(main).size(), shipped + 1);
  EXPECT_EQ(CodesFor(main, L"моя"), L"-второй- код\r\n");
  Close(main);
  EXPECT_EQ(secondRun.WaitForExitCode(), 0U);
}

}  // namespace
