#pragma once

#include "base/List.h"

#include <string>
#include <string_view>

/// The words in Latin letters of a text that is meant to be Russian, each once, but for the names that are spelt so in
/// every language: the game's, the rivals', the services' and the language's on its own button. The player's own name
/// is the caller's to leave out.
List<std::string> LatinWords(std::string_view text);

/// For every table and entry: a text that lacks a language or that holds Latin words in Russian, one line each.
List<std::string> UntranslatedEntries();
