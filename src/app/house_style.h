// What several windows share: colours, pictures, the team's name and the way to report an error.
#pragma once

#include <string>

#include "app/toolkit/message_box.h"
#include "app/toolkit/style.h"

inline constexpr ui::Color kLightYellow{255, 255, 192};

inline constexpr ui::Look kPanel{.backColor = kLightYellow};
inline constexpr ui::Look kBoldPanel{.font = {.bold = true}, .backColor = kLightYellow};
inline constexpr ui::Look kHeading{.font = {.points = 9.75, .bold = true},
                                   .backColor = kLightYellow};
inline constexpr ui::Look kTitle{.font = {.points = 24, .bold = true}, .backColor = kLightYellow};

inline constexpr const wchar_t* kBannerPicture = L"BANNER";
inline constexpr const wchar_t* kTilePicture = L"TILE";

inline constexpr const wchar_t* kTeam = L"Команда Tricklore";

inline void ReportError(const std::wstring& text) { ui::ShowError(L"Ошибка", text); }
