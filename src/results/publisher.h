#pragma once

#include "product_identity.h"

// Who publishes Zembix: shown in the report's banner and in the About box.
inline constexpr const char* kPublisherNotice = ZEMBIX_PUBLISHER_NOTICE;
inline constexpr const char* kPublisherWebAddress = ZEMBIX_PUBLISHER_WEB_ADDRESS;
inline constexpr const char* kPublisherHostName = ZEMBIX_PUBLISHER_HOST_NAME;
