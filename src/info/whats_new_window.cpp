/*
 * Fills a list with titles from a fixed table and shows the description that belongs to the
 * clicked one. The title's text is the key between list and table, so no index is kept.
 */
#include "info/whats_new_window.h"

#include <array>

namespace {

struct Feature {
  const wchar_t* title;
  const wchar_t* description;
};

// Titles must differ, or the later entry's description would win. The size must match the entries:
// a larger one would leave null titles at the end, which the comparison with a string cannot take.
constexpr std::array<Feature, 6> kFeatures{{
    {L"Полностью переработанный код",
     L"В новой версии Tricklore полностью переработаный код, что позволило добавлять свои "
     L"коды, но пришлось растаться с функцией 'Настройка'=("},
    {L"Возможность добавлять свои коды",
     L"У вас появились коды которых нет в базе? Не вопрос вы можите сами их добавить! "
     L"Выбераете 'Добавить коды' в меню, вводите название игры и сами коды, и всё!=)"},
    {L"Возможность добавлять свои прохождения",
     L"У вас появились коды которых нет в базе? Не вопрос вы можите сами их добавить! "
     L"Выбераете 'Сервис'>'Прохождения'>'Добавить прохождение' в меню, вводите название игры и "
     L"само прохождение, и всё!=)"},
    {L"Перезагрузка",
     L"Вы можете не закрывать Tricklore после её обновления(вы можете скачать новые архивы с "
     L"кодами и прохождениями отдельно), а просто выбрать перезагрузить"},
    {L"Скачивание новых версий...",
     L"Вы можете прям через Tricklore скачать новые версии: Tricklore, архивы с кодами, а "
     L"также архивы с прохождениями"},
    {L"Вы можете войти в историю Tricklore",
     L"У вас есть коды, которых нет в базе? Присылайте их к нам и мы вас занесём в свою базу "
     L"участников!"},
}};

}  // namespace

WhatsNewWindow::WhatsNewWindow() : Window(L"Что новго", {7440, 3945}) {
  for (const Feature& feature : kFeatures) List1.AddItem(feature.title);
  List1.onClick = [this] { DescribeSelectedFeature(); };
}

void WhatsNewWindow::DescribeSelectedFeature() {
  const std::wstring title = List1.Text();
  Label2.SetCaption(title);
  for (const Feature& feature : kFeatures) {
    // Compares the characters, not the pointers, as `title` is a std::wstring. A title that is not
    // in the table changes the heading but leaves the previous description standing.
    if (title == feature.title) Label3.SetCaption(feature.description);
  }
}
