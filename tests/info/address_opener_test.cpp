/*
 * Checks how an address is handed to a handler program through the shortcut url.url. Most tests
 * use a handler that records how it was called and then does not end, which shows the queueing of
 * addresses, the time limit and the removal of the shortcut. The last one makes opening fail and
 * expects the address in an error message.
 */
#include "info/address_opener.h"

#include <filesystem>

#include "library/file_system.h"
#include "support/program_test.h"

namespace {

using namespace std::chrono_literals;

class Opener : public ProgramTest {
 protected:
  // Waits until a stuck handler has written down this address, and gives its whole record.
  std::wstring RecordOf(const std::wstring& address) const {
    std::wstring found;
    WaitUntil([&] {
      for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::wstring record = folder.Get(entry.path().filename()).value_or(L"");
        // The shortcut contains the address too, so the second condition singles out the handler's
        // record.
        if (Mentions(record, address) && Mentions(record, L"Command=")) found = record;
      }
      return !found.empty();
    });
    return found;
  }

  const std::wstring stuckHandler = library::ExecutableFolder() + L"\\stuck_handler.exe";
};

TEST_F(Opener, HandsOverTheShortcutByItsBarePathAndLeavesNoneAtTheEnd) {
  // Longer than the new shortcut, so any remains of the old content would show after it is
  // written.
  folder.Put(L"url.url", std::wstring(500, L'x'));
  Start();
  // With an hour's patience the first handler keeps its turn, so the shortcut must still hold the
  // first address although a second was requested.
  AddressOpener opener(stuckHandler, 1h);
  opener.Open(L"https://a.example/Путь и");
  opener.Open(L"https://b.example");

  EXPECT_TRUE(Mentions(RecordOf(L"a.example"),
                       L"=rundll32.exe shdocvw.dll,OpenURL " + folder.path() + L"\\url.url\r\n"));
  EXPECT_EQ(folder.Get(L"url.url"), L"[InternetShortcut]\r\nURL=https://a.example/Путь и\r\n");
  opener.Finish();
  EXPECT_EQ(folder.Get(L"url.url"), std::nullopt);
}

TEST_F(Opener, GoesOnPastAHandlerThatNeverEnds) {
  Start();
  AddressOpener opener(stuckHandler, 3s);
  opener.Open(L"https://a.example");
  opener.Open(L"https://b.example");
  // Waiting for this record is the check: it appears only once the first handler's three seconds
  // are over.
  RecordOf(L"b.example");
  WaitUntil([&] { return !std::filesystem::exists(folder / L"url.url"); });
}

TEST_F(Opener, ShowsTheAddressWhenItCannotOpenIt) {
  Start();
  AddressOpener opener(folder / L"missing.exe", 1h);
  Perform([&] { opener.Open(L"https://a.example"); });
  EXPECT_TRUE(Mentions(DismissError(), L"https://a.example"));
  EXPECT_EQ(folder.Get(L"url.url"), std::nullopt);

  // A folder of this name keeps the shortcut from being written, so opening fails before any
  // handler matters.
  folder.PutFolder(L"url.url");
  Perform([] { WebOpener().Open(L"https://b.example"); });
  EXPECT_TRUE(Mentions(DismissError(), L"https://b.example"));
}

}  // namespace
