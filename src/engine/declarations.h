#pragma once

#include <string_view>

#include "engine/script.h"

// What a script may hold only once. Asking for any of it again does nothing.
namespace wrenfold {

/// Whether this is the first request for the text that begins with this line.
bool FirstRequest(Script& script, std::string_view line);

/// Puts an include or a declaration at the very top.
void Hoist(Script& script, std::string_view line);

/// Puts a helper function above the header comment.
void DefineHelper(Script& script, const Lines& function);

void EmitIncludeGeneric(Script& script);
void EmitIncludeLuskan(Script& script);
void EmitIncludeSpells(Script& script);

// The game's compiler refuses these two together. A script that needs both gets `nw_i0_plot`, and
// its own copies of the reward functions in place of `nw_i0_tool`.
void EmitIncludeTool(Script& script);
void EmitIncludePlot(Script& script);

// Declared in place outside any block; inside one at the top, so that the whole script sees it.
void DeclareEffect(Script& script);
void DeclareInt(Script& script);
void DeclareItem(Script& script);
void DeclareTarget(Script& script);
void DeclareLocation(Script& script);
void DeclareCaster(Script& script);
void DeclareSpawn(Script& script);
void DeclareOwner(Script& script);

// `DelayCommand` takes only a call that returns nothing.
void DefineCreateItemOnObjectVoid(Script& script);
void DefineLevelUpHenchmanVoid(Script& script);

void DefineRemoveXPFromParty(Script& script);

}  // namespace wrenfold
