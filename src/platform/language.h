#pragma once

// The language of everything written for the user.
enum class Language { Polish, English };
