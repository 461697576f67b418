#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "controls.h"
#include "dialog.h"
#include "trains_inputs.h"

// Asks what to buy before the gear-trains window ranks the gears: one gear or
// two, from which candidates. OK hands the choice to check, which reads the
// whole advice as zembix-cli does; a refusal is told and keeps the dialog open
// with the focus in the field at fault and the text as typed.
class CAdviceDialog : public CDialog {
public:
    using Check = std::function<std::optional<TrainsFieldProblem>(const TrainsAdviceTexts& buying)>;

    CAdviceDialog(CWnd* parent, TrainsAdviceTexts buying, Check check);

    // The choice as accepted, after OK.
    const TrainsAdviceTexts& Buying() const { return m_buying; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    TrainsAdviceTexts Typed() const;

    TrainsAdviceTexts m_buying;
    Check m_check;
    CStatic m_buyLabel, m_candidatesLabel;
    CButton m_oneGear, m_twoGears, m_okButton, m_cancelButton;
    CEdit m_candidates;
};

// The name a message gives a field of this dialog: its label as read.
std::string AdviceFieldName(JobField field, Language language);
