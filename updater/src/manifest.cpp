/*
 * Turns the body of an update response into a ReleaseManifest and picks the archive to download
 * from it. parseManifestJson builds the JSON tree, decodeManifest checks it field by field, and
 * chooseArchive reads the decoded result. A manifest has one of two shapes, a `platforms` map or a
 * single top-level `url` and `signature`, and whether `platforms` is set tells chooseArchive which
 * one it holds.
 */
#include "quillmere/updater/manifest.h"

#include <vector>

#include "quillmere/updater/error.h"
#include "quillmere/updater/url.h"

namespace quillmere::updater {
namespace {

using Json = nlohmann::ordered_json;

// An absent field and an explicit null both give nullopt. A value of another type throws instead
// of being converted, so a `version` of 2 without quotes is an error.
std::optional<std::string> optionalText(const Json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return std::nullopt;
  if (!found->is_string()) {
    throw UpdaterError(std::string("invalid type for `") + name + "`: " + found->type_name() +
                       ", expected a string");
  }
  return found->get<std::string>();
}

PlatformEntry decodePlatformEntry(const std::string& key, const Json& json) {
  if (!json.is_object()) {
    throw UpdaterError("invalid type for platform `" + key + "`: " + json.type_name() +
                       ", expected an object");
  }
  // An entry may lack its url or signature here; chooseArchive passes over such an entry later.
  PlatformEntry entry;
  entry.url = optionalText(json, "url");
  entry.signature = optionalText(json, "signature");
  // Called only for its exception: one malformed URL fails the whole manifest, even in an entry
  // for another platform.
  if (entry.url) parseUrlScheme(*entry.url);
  return entry;
}

// Thrown out of the parser callback to stop the parse. It is not a Json::exception, so it reaches
// its own handler and message.
struct TooDeep {};

}  // namespace

Json parseManifestJson(std::string_view body) {
  // The outermost container arrives with depth 0, so MANIFEST_MAX_DEPTH nested containers pass and
  // the next one stops the parse before its contents are read.
  const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json&) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // `depth` counts the containers around the one that opens.
    if (opens && static_cast<std::size_t>(depth) >= MANIFEST_MAX_DEPTH) throw TooDeep{};
    return true;
  };
  try {
    return Json::parse(body, limitDepth);
  } catch (const TooDeep&) {
    throw UpdaterError("error decoding response body: the manifest is nested deeper than " +
                       std::to_string(MANIFEST_MAX_DEPTH) + " levels");
  } catch (const Json::exception& error) {
    throw UpdaterError(std::string("error decoding response body: ") + error.what());
  }
}

ReleaseManifest decodeManifest(const Json& json) {
  if (!json.is_object()) {
    throw UpdaterError(std::string("invalid type: ") + json.type_name() +
                       ", expected a release manifest object");
  }
  // `name` is accepted as another spelling of `version`. Having both is an error even when one of
  // them is null.
  if (json.contains("version") && json.contains("name")) throw UpdaterError("duplicate field `version`");
  const std::optional<std::string> versionText =
      json.contains("version") ? optionalText(json, "version") : optionalText(json, "name");
  if (!versionText) throw UpdaterError("missing field `version`");

  ReleaseManifest manifest;
  manifest.version = Version::parseLenient(*versionText);
  manifest.notes = optionalText(json, "notes");
  if (const std::optional<std::string> date = optionalText(json, "pub_date")) {
    try {
      manifest.pubDate = parseRfc3339(*date);
    } catch (const UpdaterError& error) {
      throw UpdaterError(std::string("invalid value for `pub_date`: ") + error.what());
    }
  }
  if (const auto platforms = json.find("platforms"); platforms != json.end() && !platforms->is_null()) {
    if (!platforms->is_object()) {
      throw UpdaterError(std::string("invalid type for `platforms`: ") + platforms->type_name() +
                         ", expected an object");
    }
    manifest.platforms.emplace();
    // Set before the loop so that an empty object still counts as the `platforms` shape, and
    // chooseArchive reports a missing platform instead of returning an empty url.
    for (const auto& [key, entry] : platforms->items())
      manifest.platforms->emplace(key, decodePlatformEntry(key, entry));
    return manifest;
  }
  const std::optional<std::string> url = optionalText(json, "url");
  if (!url) throw UpdaterError("the `url` field was not set on the updater response");
  const std::optional<std::string> signature = optionalText(json, "signature");
  if (!signature) throw UpdaterError("the `signature` field was not set on the updater response");
  parseUrlScheme(*url);
  manifest.url = *url;
  manifest.signature = *signature;
  return manifest;
}

// An explicit target is the sole key tried. Otherwise the more specific key goes first: os
// "linux", arch "x86_64" and bundle type "deb" try "linux-x86_64-deb", then "linux-x86_64".
ArchiveLocation chooseArchive(const ReleaseManifest& manifest, const std::optional<std::string>& target,
                              const std::string& os, const std::string& arch, const std::string& bundleType) {
  if (!manifest.platforms) return {manifest.url, manifest.signature};
  const std::vector<std::string> keys =
      target ? std::vector<std::string>{*target}
             : std::vector<std::string>{os + '-' + arch + '-' + bundleType, os + '-' + arch};
  for (const std::string& key : keys) {
    const auto found = manifest.platforms->find(key);
    // An entry without both url and signature is treated as absent, so the less specific key still
    // gets its turn.
    if (found != manifest.platforms->end() && found->second.url && found->second.signature) {
      return {*found->second.url, *found->second.signature};
    }
  }
  if (target) {
    throw UpdaterError("the platform `" + *target + "` was not found in the response `platforms` object");
  }
  std::string list = "[";
  for (std::size_t i = 0; i < keys.size(); ++i) list += (i ? ", \"" : "\"") + keys[i] + '"';
  list += ']';
  throw UpdaterError("None of the fallback platforms `" + list +
                     "` were found in the response `platforms` object");
}

}  // namespace quillmere::updater
