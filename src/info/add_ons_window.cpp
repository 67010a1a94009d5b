#include "info/add_ons_window.h"

namespace {

constexpr const wchar_t* kAddOn = L"Plorvix";
constexpr const wchar_t* kDescription =
    L"Мы начали разрабатывать подпрограмму для удобного добавления кодов и прохождений. "
    L"Собствено мы делаем некую мастерскую для пользователей. Пользователь выберает что он "
    L"хочет добавить в Tricklore (коды или прохождения), если пользователь выберает "
    L"прохождения тогда, открываеться окно со всеми нужными инструментами для прохождений, "
    L"такая же функциональность будет и с кодами.";

}  // namespace

AddOnsWindow::AddOnsWindow()
    : Window(L"Инфо. о доп. программах (редактированно от 10.03.2005)", {8235, 3930}) {
  List1.AddItem(kAddOn);
  List1.onClick = [this] {
    if (List1.Text() == kAddOn) Text1.SetText(kDescription);
  };
}
