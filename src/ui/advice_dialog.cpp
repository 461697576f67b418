/*
 * Runs the dialog that asks whether to buy one gear or two, and from which candidates.
 * DoDataExchange binds the controls. OnInitDialog fills the captions in the window's language and
 * shows the choice it was given. OnOK rebuilds the choice from the controls and hands it to the
 * check. The dialog closes and keeps that choice only when the check finds no problem.
 */
#include "advice_dialog.h"

#include <utility>

#include "advice_dialog_texts.h"
#include "interface_texts.h"
#include "label_text.h"
#include "resource.h"
#include "win_app.h"

namespace {

// Looks up a text of this dialog in whatever language the window shows now.
const char* Text(AdviceDialogText text)
{
    return AdviceDialogTextIn(text, WindowLanguage());
}

}  // namespace

std::string AdviceFieldName(JobField field, Language language)
{
    // The Buy field is named by the buy label; every other field is named by the candidates label.
    return LabelAsName(AdviceDialogTextIn(field == JobField::Buy ? AdviceDialogText::BuyLabel : AdviceDialogText::CandidatesLabel, language));
}

CAdviceDialog::CAdviceDialog(CWnd* parent, TrainsAdviceTexts buying, Check check)
    : CDialog(IDD_ADVICE, parent), m_buying(std::move(buying)), m_check(std::move(check))
{
}

void CAdviceDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const std::pair<int, CWnd*> controls[] = {
        {IDC_ADVICE_LBL_BUY, &m_buyLabel},
        {IDC_ADVICE_ONE, &m_oneGear},
        {IDC_ADVICE_TWO, &m_twoGears},
        {IDC_ADVICE_LBL_CANDIDATES, &m_candidatesLabel},
        {IDC_ADVICE_CANDIDATES, &m_candidates},
        {IDOK, &m_okButton},
        {IDCANCEL, &m_cancelButton},
    };
    for (const auto& [id, control] : controls) DDX_Control(pDX, id, *control);
}

BOOL CAdviceDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(Text(AdviceDialogText::Caption));
    const std::pair<CWnd*, AdviceDialogText> texts[] = {
        {&m_buyLabel, AdviceDialogText::BuyLabel},
        {&m_oneGear, AdviceDialogText::OneGear},
        {&m_twoGears, AdviceDialogText::TwoGears},
        {&m_candidatesLabel, AdviceDialogText::CandidatesLabel},
        {&m_okButton, AdviceDialogText::OkButton},
        {&m_cancelButton, AdviceDialogText::CancelButton},
    };
    for (const auto& [control, text] : texts) control->SetWindowText(Text(text));
    // Only the exact text "2" selects two gears. Any other value, "3" or an empty one alike,
    // checks the one-gear button.
    const bool two = m_buying.buy == "2";
    m_oneGear.SetCheck(!two);
    m_twoGears.SetCheck(two);
    m_candidates.SetWindowText(m_buying.candidates);
    GotoDlgCtrl(two ? m_twoGears : m_oneGear);
    return FALSE;  // the focus is set
}

TrainsAdviceTexts CAdviceDialog::Typed() const
{
    // The buy text is rebuilt from the radio buttons, so it is always "1" or "2" whatever text the
    // dialog was given.
    return TrainsAdviceTexts{m_twoGears.IsChecked() ? "2" : "1", m_candidates.GetWindowText()};
}

void CAdviceDialog::OnOK()
{
    const TrainsAdviceTexts typed = Typed();
    if (const std::optional<TrainsFieldProblem> problem = m_check(typed)) {
        AfxMessageBox(problem->message, MB_OK | MB_ICONEXCLAMATION);
        // A Buy problem puts the focus on the one-gear button and any other problem on the
        // candidates edit. The cast gives both branches one type.
        GotoDlgCtrl(problem->field == JobField::Buy ? static_cast<CWnd&>(m_oneGear) : m_candidates);
        return;
    }
    // The choice is stored only after the check passes, so Buying() after Cancel or a refusal
    // still returns the choice the dialog was given.
    m_buying = typed;
    CDialog::OnOK();
}
