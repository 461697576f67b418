#pragma once

// The language of the interface and of every text written for the user.
enum class Language { Polish, English };
