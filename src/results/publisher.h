#pragma once

// Who publishes Zembix: shown in the report's banner and in the About box.
inline constexpr const char* kPublisherNotice = "Copyright (C) 2026 the Zembix developers";
inline constexpr const char* kPublisherWebAddress = "https://zembix.example.org/";
inline constexpr const char* kPublisherHostName = "zembix.example.org";
