#include "editor/contribution.h"

#include <algorithm>

#include "library/code_page.h"
#include "library/names.h"
#include "library/text_file.h"

namespace {

// The character may be invisible, so the message also quotes what stands before it.
std::optional<std::wstring> ForeignCharacterMessage(const std::wstring& where,
                                                    const std::wstring& text) {
  const std::wstring foreign = library::FirstForeignCharacter(text);
  if (foreign.empty()) return std::nullopt;
  const std::size_t at = text.find(foreign);
  const std::size_t quoted = std::min<std::size_t>(at, 30);
  const std::wstring place =
      at == 0 ? L"в самом начале" : L"сразу после «" + text.substr(at - quoted, quoted) + L"»";
  return where + L" есть символ «" + foreign +
         L"», который нельзя сохранить: его нет в кодировке "
         L"Windows-1251. Он стоит " +
         place + L".\n\nЗамените или удалите его и повторите попытку.";
}

std::wstring GameFileMessage(const std::wstring& folder) {
  return L"Не удалось сохранить текст в папку\n" + folder +
         L"\n\nПроверьте, что название игры не слишком длинное, папка существует и доступна для "
         L"записи, на диске есть место, а файл игры не занят другой программой, и повторите "
         L"попытку.";
}

std::wstring ListFileMessage(const std::wstring& file) {
  return L"Текст сохранён, но внести игру в список не удалось: недоступен файл\n" + file +
         L"\n\nПроверьте, что он не занят другой программой и не защищён от записи, повторите "
         L"попытку и на вопрос об изменении ответьте «Да».";
}

bool Lists(const library::ReadResult& list, const std::wstring& name) {
  return std::ranges::any_of(
      list.Lines(), [&](const std::wstring& line) { return library::IsSameName(line, name); });
}

}  // namespace

std::optional<std::wstring> Contribution::Objection() const {
  if (!library::CanNameFile(name)) {
    return L"Такое название игры не может быть именем файла.\n\n"
           L"В нём не должно быть знаков \\ / : * ? \" < > | и управляющих символов, и оно не "
           L"должно совпадать с именем устройства (CON, NUL, COM1 и подобными). Измените "
           L"название и повторите попытку.";
  }
  if (library::IsReservedName(shelf, name)) {
    return L"Название «" + name +
           L"» занято служебным файлом библиотеки.\n\nИзмените название и повторите попытку.";
  }
  if (auto message = ForeignCharacterMessage(L"В названии игры", name)) return message;
  return ForeignCharacterMessage(L"В тексте", text);
}

bool Contribution::IsForKnownGame() const {
  return library::Read(library::GameFile(shelf, name).value()).MayHoldText();
}

Contribution::Outcome Contribution::Write(bool known) const {
  if (!library::Replace(library::GameFile(shelf, name).value(), {text})) {
    return {.failure = GameFileMessage(library::Folder(shelf))};
  }

  std::optional<std::wstring> unreadable;
  for (const std::wstring& file : {library::ListFile(shelf), library::OwnListFile(shelf)}) {
    const library::ReadResult list = library::Read(file);
    if (Lists(list, name)) return {};
    if (list.IsUnreadable()) unreadable = file;
  }
  // That list may have the game already, and no game is to be listed twice.
  if (unreadable) return {.failure = ListFileMessage(*unreadable)};

  const std::wstring list = known ? library::ListFile(shelf) : library::OwnListFile(shelf);
  if (!library::Append(list, name)) return {.failure = ListFileMessage(list)};
  return {.addedToOwnList = !known};
}
