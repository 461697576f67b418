#pragma once

// True when standard error is a terminal (a console window on Windows).
bool StderrIsTerminal();
