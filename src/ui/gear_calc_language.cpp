// The switch between the Polish and the English interface.
#include <utility>

#include "gear_calc_dialog.h"
#include "interface_texts.h"
#include "resource.h"
#include "trains_window_texts.h"
#include "utf16.h"

void CGearCalcDialog::SwitchLanguage()
{
    // Flips 0 to 1; any other value becomes 0.
    g_english = g_english == 0 ? 1 : 0;
    const std::pair<CWnd*, TextId> labels[] = {
        {&m_quitButton, TextId::QuitButton},       {&m_saveButton, TextId::SaveButton},
        {&m_decimalsLabel, TextId::DecimalsLabel}, {&m_languageText, TextId::LanguageText},
        {&m_denominatorLabel, TextId::DenominatorLabel}, {&m_inputGroup, TextId::InputGroup},
        {&m_numeratorLabel, TextId::NumeratorLabel}, {&m_mainGroup, TextId::MainGroup},
        {&m_lowestLabel, TextId::LowestLabel},     {&m_highestLabel, TextId::HighestLabel},
    };
    for (const auto& [control, text] : labels) control->SetWindowText(Text(text));
    ShowLanguageFlag();
    // Set before FitAboutText, which measures the text now in the control.
    m_aboutText.SetWindowText(Text(TextId::AboutText));
    FitAboutText();
    // Only the chart and trains items are renamed; the About item keeps the resource string it was
    // added with.
    if (HMENU menu = ::GetSystemMenu(m_hWnd, FALSE))
        ::ModifyMenuW(menu, ID_SYSMENU_CHART, MF_BYCOMMAND | MF_STRING, ID_SYSMENU_CHART,
                      Utf8ToUtf16(Text(TextId::ChartMenu)).c_str());
    if (HMENU menu = ::GetSystemMenu(m_hWnd, FALSE))
        ::ModifyMenuW(menu, IDM_TRAINS, MF_BYCOMMAND | MF_STRING, IDM_TRAINS,
                      Utf8ToUtf16(TrainsWindowText(TrainsText::Menu, WindowLanguage())).c_str());
    // Rewrites the button and status texts for the state the window is already in, now in the new
    // language.
    SetUiState(m_state);
}
