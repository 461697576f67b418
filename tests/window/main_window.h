#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gear_calc_app.h"
#include "gear_calc_dialog.h"
#include "help_topic.h"
#include "interface_texts.h"
#include "modal_script.h"

// The main window run as the application runs it, checked from inside its
// modal loop.
class MainWindowTest : public testing::Test {
protected:
    // Runs the window; whileOpen gets its handle once it is idle, and the window
    // is ended with IDOK afterwards unless whileOpen ended it itself.
    INT_PTR Run(std::function<void(HWND window)> whileOpen, bool endAfterwards = true)
    {
        g_english = 0;  // as the application starts it
        app.m_pMainWnd = &dialog;
        WhenModalOpens([&](HWND window) {
            whileOpen(window);
            if (endAfterwards) ::EndDialog(window, IDOK);
        });
        return dialog.DoModal();
    }

    // Runs the window as Run does; returns the help sections F1 asked for
    // meanwhile, none of them shown.
    std::vector<std::wstring> HelpSectionsAsked(std::function<void(HWND window)> whileOpen)
    {
        static std::vector<std::wstring> anchors;
        anchors.clear();
        app.SetHelpViewer([](HWND, const HelpTopic& topic) {
            anchors.push_back(topic.anchor);
            return true;
        });
        Run(std::move(whileOpen));
        return anchors;
    }

    CGearCalcApp app;
    CGearCalcDialog dialog;
};
