#pragma once

#include <optional>
#include <string>

struct TutorialDefinition;
struct TutorialKind;

// Why a player could not get through the tutorial, if there is a reason: the whole line to log.
std::optional<std::string> findFault(const TutorialDefinition& tutorial, const TutorialKind& kind);
std::optional<std::string> unknownKindFault(const TutorialDefinition& tutorial);
