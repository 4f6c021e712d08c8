/*
 * Defines two Smithing subcommands, a Giants' Foundry plan and a Blast Furnace plan, on one
 * options struct. Both start from addSharedOptions and then bind the further fields they need;
 * fields without a declared option stay empty and so keep their stored values. When run,
 * settings() lays the given options over the stored settings, checking the entries of the
 * repeatable ones, and the resulting plan goes to writeRecord with the JSON flag and a text
 * printer.
 */
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "command.h"
#include "options.h"
#include "quillmere/core/clamp.h"
#include "quillmere/core/format.h"
#include "quillmere/smithing/blast_furnace_page.h"
#include "quillmere/smithing/foundry_page.h"
#include "quillmere/smithing/settings.h"
#include "quillmere/smithing/settings_labels.h"
#include "quillmere/smithing/stored_settings.h"
#include "record_output.h"
#include "smithing_output.h"

namespace quillmere::cli {
namespace {

using namespace quillmere::smithing;

// The Smithing settings fields, by their names in kebab case. Each
// subcommand declares only the options it reads.
struct SmithingOptions {
  LevelOptions levels;
  std::optional<std::string> mouldPreset;
  std::optional<double> customMouldScore;
  std::optional<double> mistakes;
  std::optional<bool> grog;
  // This list, like the owned bars and selections below, keeps the raw text of each entry. The
  // entries are checked only in settings(), so a bad one is reported when the command runs.
  std::vector<std::string> unlocks;
  std::optional<bool> tierC;
  std::vector<std::string> owned;
  std::vector<std::string> selections;
  std::optional<std::string> sort;
  std::optional<double> secondsPerVisit;
  std::optional<double> penalty;
  std::optional<bool> coalBag;
  std::optional<bool> gauntlets;
  std::optional<bool> charos;
  std::optional<std::string> bar;
  std::optional<std::string> settingsFile;
  bool json = false;
  bool chart = false;

  // The settings file's, or the store's defaults, with what was given here
  // in their place: given unlocks are added, a metal's owned bars and a
  // band's pick replace that metal's and that band's. Typed numbers are
  // clamped as the settings dialog's boxes clamp them.
  SmithingSettings settings() const {
    SmithingSettings settings = storedSmithingSettings(settingsFileEntries(settingsFile));
    levels.applyTo(settings);
    if (mouldPreset) settings.mouldPreset = *mouldPreset;
    if (customMouldScore) {
      settings.customMouldScore = clampInteger(*customMouldScore, MOULD_SCORE_MIN, MOULD_SCORE_MAX, 0);
    }
    if (mistakes) settings.mistakes = clampInteger(*mistakes, 0, MISTAKES_MAX, 0);
    if (grog) settings.grog = *grog;
    for (const std::string& unlock : unlocks) {
      // Checked against the known ids before it is added, so an unknown unlock stops the run
      // instead of reaching the calculation.
      if (!unlockIndex(unlock))
        throw UsageError("--unlock: takes one of " + idList(UNLOCK_IDS) + ", not '" + unlock + "'");
      // Keeps an unlock from being listed twice, whether it is already stored or was repeated on
      // the command line.
      if (std::find(settings.unlocks.begin(), settings.unlocks.end(), unlock) == settings.unlocks.end()) {
        settings.unlocks.push_back(unlock);
      }
    }
    if (tierC) settings.includeTierC = *tierC;
    // Collected apart from the stored bars so that readOwned can detect a metal given twice.
    // Reading straight into the settings would make a stored count look like a duplicate.
    ByMetal<double> ownedHere;
    for (const std::string& entry : owned) readOwned(entry, ownedHere);
    for (std::size_t i = 0; i < METALS.size(); ++i) {
      // Only metals given here are copied. With steel and iron stored and "steel=101" given, steel
      // becomes 101 and iron keeps its stored count.
      if (metalEntry(ownedHere, i)) metalEntry(settings.ownedBars, i) = metalEntry(ownedHere, i);
    }
    // Kept apart for the same reason: a stored pick may be replaced, but two picks for one band on
    // the command line are an error.
    ByBand<std::string> selectedHere;
    for (const std::string& entry : selections) readSelection(entry, selectedHere);
    for (std::size_t i = 0; i < BAND_KEYS.size(); ++i) {
      // A band without a pick here is skipped, since copying its empty entry would erase the
      // stored one.
      if (bandEntry(selectedHere, i)) bandEntry(settings.selections, i) = bandEntry(selectedHere, i);
    }
    if (sort) settings.sortBy = *sort;
    if (secondsPerVisit) {
      settings.secondsPerVisit =
          clampInteger(*secondsPerVisit, SECONDS_PER_VISIT_MIN, SECONDS_PER_VISIT_MAX, SECONDS_PER_VISIT);
    }
    if (penalty)
      settings.blastFurnacePenalty = clampInteger(*penalty, PENALTY_MIN, PENALTY_MAX, DEFAULT_PENALTY);
    if (coalBag) settings.blastFurnaceCoalBag = *coalBag;
    if (gauntlets) settings.blastFurnaceGauntlets = *gauntlets;
    if (charos) settings.blastFurnaceCharos = *charos;
    if (bar) settings.blastFurnaceBar = *bar;
    return settings;
  }

  // Joins any range whose elements convert to string_view, as in "a, b". It is static because the
  // option help needs it without an options object, and so do the static readers below.
  template <typename Ids>
  static std::string idList(const Ids& ids) {
    std::string list;
    for (std::string_view id : ids) list += (list.empty() ? "" : ", ") + std::string(id);
    return list;
  }

  // "steel=101": the owned bars of one metal, clamped to 0..OWNED_BARS_MAX.
  static void readOwned(const std::string& entry, ByMetal<double>& owned) {
    // In "steel=101" the '=' is at index 5, which gives the metal "steel" and the number text
    // "101". Without '=' the whole entry is taken as the metal, so a bare "steel" would pass the
    // lookup; the npos test beside it is what rejects that.
    const std::size_t equals = entry.find('=');
    const auto metal = metalIndex(entry.substr(0, equals));
    if (!metal || equals == std::string::npos) {
      throw UsageError("--owned: takes METAL=N with METAL one of " + idList(METALS) + ", not '" + entry +
                       "'");
    }
    // A reference into the table, so the assignment below stores the count there. Before that, a
    // value in it means that this metal was already read, even if its count was 0.
    std::optional<double>& count = metalEntry(owned, *metal);
    if (count) throw UsageError("--owned: " + std::string(METALS[*metal]) + " given more than once");
    // The text after '=' is parsed first and clamped second, so a number above OWNED_BARS_MAX is
    // lowered to it instead of being refused.
    count = clampInteger(parseNumber(entry.substr(equals + 1), "--owned " + std::string(METALS[*metal])), 0,
                         OWNED_BARS_MAX, 0);
  }

  // "30=steel-pure": the alloy picked for one band.
  static void readSelection(const std::string& entry, ByBand<std::string>& selections) {
    // "30=steel-pure" splits at index 2 into the band "30" and the alloy "steel-pure". Without '='
    // the alloy is left empty rather than taken from npos + 1, which would wrap to 0 and yield the
    // whole entry.
    const std::size_t equals = entry.find('=');
    const auto band = bandIndex(entry.substr(0, equals));
    const std::string alloy = equals == std::string::npos ? "" : entry.substr(equals + 1);
    if (!band || !alloyIndex(alloy)) {
      throw UsageError("--select: takes BAND=ALLOY with BAND one of " + idList(BAND_KEYS) +
                       " and an alloy id, not '" + entry + "'");
    }
    // Refers to the band's slot in the caller's table; a value already there means a second pick
    // for the band, which is refused rather than overwritten.
    std::optional<std::string>& pick = bandEntry(selections, *band);
    if (pick) throw UsageError("--select: band " + std::string(BAND_KEYS[*band]) + " given more than once");
    pick = alloy;
  }
};

// Collects one string per table entry. std::invoke lets `key` be a pointer to a data member, such
// as &IdLabel::id, as well as a callable. emplace_back builds the string in place, which also
// works for a string_view, whose conversion to string is explicit.
std::vector<std::string> ids(const auto& table, auto key) {
  std::vector<std::string> list;
  for (const auto& entry : table) list.emplace_back(std::invoke(key, entry));
  return list;
}

// Declares what both subcommands read: the levels and the settings file. The parser keeps storing
// into the returned object after this function ends, so each run captures the pointer by value to
// hold it alive.
std::shared_ptr<SmithingOptions> addSharedOptions(CLI::App& command) {
  auto options = std::make_shared<SmithingOptions>();
  addLevelOptions(command, options->levels, "Smithing", SMITHING_LEVEL_DEFAULT, SMITHING_TARGET_DEFAULT);
  addSettingsFile(command, options->settingsFile);
  return options;
}

// Formats bounds for the help: 0 and 5 give "0 to 5".
std::string range(int min, int max) { return formatInteger(min) + " to " + formatInteger(max); }

}  // namespace

Run defineSmithingGiantsFoundry(CLI::App& command) {
  auto options = addSharedOptions(command);
  // Used only while the help texts are built; the run takes its values from settings() instead.
  const SmithingSettings defaults;
  // The averages are taken by position, so the first two entries of MOULD_PRESETS must stay the
  // presets that the text calls default and all.
  addChoice(
      command, "--mould-preset", options->mouldPreset, {MOULD_PRESET_IDS.begin(), MOULD_PRESET_IDS.end()},
      "the mould score: default (avg " + std::to_string(MOULD_PRESETS[0].score) + "), all (avg " +
          std::to_string(MOULD_PRESETS[1].score) + ") or custom (default " + defaults.mouldPreset + ")");
  addNumber(command, "--custom-mould-score", options->customMouldScore,
            "the mould score with --mould-preset custom, " + range(MOULD_SCORE_MIN, MOULD_SCORE_MAX) +
                " (default " + std::to_string(MOULD_SCORE_MIN) + ")");
  addNumber(command, "--mistakes", options->mistakes,
            "mistakes per sword, " + range(0, MISTAKES_MAX) + ", each costing " +
                std::to_string(QUALITY_PER_MISTAKE) + " quality (default " +
                formatInteger(defaults.mistakes) + ")");
  addBoolean(command, "--grog", options->grog,
             "drink Kovac's grog " + defaultNote(defaults.grog) + ": " + std::string(GROG_NOTE));
  addRepeated(command, "--unlock", "ID", options->unlocks,
              "an unlock you have, one of " + SmithingOptions::idList(UNLOCK_IDS) +
                  "; repeatable, and added to those of --settings");
  addBoolean(
      command, "--tier-c", options->tierC,
      "include tier-C shops " + defaultNote(defaults.includeTierC) + ": " + std::string(TIER_C_WARNING));
  addRepeated(command, "--owned", "METAL=N", options->owned,
              "bars you already have of a metal, 0 to " + formatInteger(OWNED_BARS_MAX) + "; repeatable");
  addRepeated(command, "--select", "BAND=ALLOY", options->selections,
              "the alloy you pick for the level band starting at BAND (" +
                  SmithingOptions::idList(BAND_KEYS) + "); repeatable");
  // The choices come from the sort table itself, so an order added there is offered here too.
  addChoice(command, "--sort", options->sort, ids(SORT_OPTIONS, &IdLabel::id),
            "the order of the strategy rows (default " + defaults.sortBy + ")");
  addNumber(command, "--seconds-per-visit", options->secondsPerVisit,
            "seconds per shop visit, " + range(SECONDS_PER_VISIT_MIN, SECONDS_PER_VISIT_MAX) + " (default " +
                std::to_string(SECONDS_PER_VISIT) + ")");
  addJsonFlag(command, options->json, "the page's plan");
  addChartFlag(command, options->chart, "the running hours and gp over the bands you picked");
  // The parser is captured by reference for the --sort check and must still exist when the run is
  // called.
  return [options, &command](std::ostream& out) {
    // Refuses --sort only when it is given on the command line; a sort order from the settings
    // file is let through. This comes before the settings are read and the plan is calculated.
    if (options->chart)
      refuseGiven(command, {"--sort"}, "with --chart, which follows the bands, not the order of their rows");
    // The chart is a part of the plan, so the full plan is calculated in both cases and the flag
    // decides only which piece is written.
    const FoundryPagePlan plan = calculateFoundryPagePlan(options->settings());
    if (options->chart) return writeRecord(out, options->json, plan.chart, printFoundryChart);
    return writeRecord(out, options->json, plan, printFoundryPlan);
  };
}

// Binds only the Blast Furnace fields besides the shared ones. The lists of unlocks, owned bars
// and selections therefore stay empty, and their loops in settings() do nothing.
Run defineSmithingBlastFurnace(CLI::App& command) {
  auto options = addSharedOptions(command);
  const SmithingSettings defaults;
  addNumber(command, "--penalty", options->penalty,
            "ironman penalty in percent, " + range(PENALTY_MIN, PENALTY_MAX) +
                ", slowing buying and smelting (default " + std::to_string(DEFAULT_PENALTY) + ")");
  addBoolean(
      command, "--coal-bag", options->coalBag,
      "carry a coal bag " + defaultNote(defaults.blastFurnaceCoalBag) + ": " + std::string(COAL_BAG_NOTE));
  addBoolean(command, "--gauntlets", options->gauntlets,
             "wear goldsmith gauntlets " + defaultNote(defaults.blastFurnaceGauntlets) + ": " +
                 std::string(GAUNTLETS_NOTE));
  addBoolean(command, "--charos", options->charos,
             "wear a ring of charos (a) " + defaultNote(defaults.blastFurnaceCharos) + ": " +
                 std::string(CHAROS_NOTE));
  // The help names no default, and without the option the stored bar is kept.
  addChoice(command, "--bar", options->bar, ids(BLAST_FURNACE_BARS, &BlastFurnaceBar::id),
            "the bar to plan, for its ore shopping list");
  addJsonFlag(command, options->json, "the page's plan");
  // Captures only the options, since nothing is refused here and the parser is not needed again.
  return [options](std::ostream& out) {
    return writeRecord(out, options->json, calculateBlastFurnacePagePlan(options->settings()),
                       printBlastFurnacePlan);
  };
}

}  // namespace quillmere::cli
