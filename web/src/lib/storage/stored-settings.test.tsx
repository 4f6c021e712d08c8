// @vitest-environment happy-dom
import { act } from "react";
import { flushSync } from "react-dom";
import { createRoot, hydrateRoot, type Root } from "react-dom/client";
import { renderToString } from "react-dom/server";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { listLink } from "./link-forms";
import { pageLinkParams, type SharedSetupAnswers, watchSharedSetup } from "./shared-setup";
import {
  type SettingSetters,
  type StoredSettings,
  storedAsWritten,
  storedFlag,
  storedLevel,
  usePersistentSettings,
} from "./stored-settings";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

interface Settings {
  level: number;
  gate: boolean;
  enabled: ReadonlySet<string>;
}

const KNOWN = ["guam", "ranarr"];
const SETTINGS: StoredSettings<Settings> = {
  level: storedLevel("test:v1:level", 60),
  gate: storedFlag("test:v1:gate", false),
  enabled: {
    key: "test:v1:enabled",
    initial: new Set(KNOWN),
    revive: (stored) =>
      new Set(Array.isArray(stored) ? stored.filter((id) => KNOWN.includes(id)) : KNOWN),
    replace: (value) => [...value],
    link: listLink,
  },
};

const AS_WRITTEN = {
  text: storedAsWritten("test:v1:text", ""),
  count: storedAsWritten("test:v1:count", 0),
  flag: storedAsWritten("test:v1:flag", true),
};

let root: Root | undefined;

/**
 * How a store is mounted: "fresh" as a client-side navigation mounts it, or
 * "hydrated" over its pre-rendered HTML as a page load does.
 */
type Mount = "fresh" | "hydrated";

function mountSettings(how: Mount = "fresh") {
  const seen: { state: Settings; set: SettingSetters<Settings> }[] = [];
  const hydrationErrors: unknown[] = [];
  function Probe() {
    const [state, set] = usePersistentSettings(SETTINGS);
    seen.push({ state, set });
    return (
      <p>
        {state.level} {String(state.gate)} {[...state.enabled].join()}
      </p>
    );
  }
  const container = document.createElement("div");
  if (how === "fresh") {
    root = createRoot(container);
    act(() => root!.render(<Probe />));
  } else {
    // Pre-rendered where nothing is stored.
    const stored = storedEntries();
    localStorage.clear();
    container.innerHTML = renderToString(<Probe />);
    for (const [key, text] of Object.entries(stored)) localStorage.setItem(key, text);
    seen.length = 0;
    act(() => {
      root = hydrateRoot(container, <Probe />, {
        onRecoverableError: (error) => hydrationErrors.push(error),
      });
    });
  }
  return {
    seen,
    hydrationErrors,
    get current() {
      return seen[seen.length - 1];
    },
  };
}

function storedEntries(): Record<string, string> {
  return Object.fromEntries(Object.keys(localStorage).map((key) => [key, localStorage[key]]));
}

beforeEach(() => localStorage.clear());
afterEach(() => act(() => root?.unmount()));

describe("usePersistentSettings", () => {
  it.each<Mount>(["fresh", "hydrated"])(
    "%s: revives each key by its rule and writes back only what changed in reviving",
    (how) => {
      localStorage.setItem("test:v1:level", "150");
      localStorage.setItem("test:v1:gate", '"yes"');
      localStorage.setItem("test:v1:enabled", '["ranarr","elixir"]');
      const settings = mountSettings(how);
      expect(settings.current.state.level).toBe(99);
      expect(settings.current.state.gate).toBe(false);
      expect([...settings.current.state.enabled]).toEqual(["ranarr"]);
      expect(storedEntries()).toEqual({
        "test:v1:level": "99",
        "test:v1:gate": '"yes"',
        "test:v1:enabled": '["ranarr"]',
      });
    },
  );

  // A page reached by a client-side navigation has no pre-rendered HTML to
  // match: its first frame can show the player's own figures.
  it.each<[Mount, number[]]>([
    ["fresh", [80]],
    ["hydrated", [60, 80]],
  ])("%s: the renders show the levels %j", (how, levels) => {
    localStorage.setItem("test:v1:level", "80");
    const settings = mountSettings(how);
    expect(settings.seen.map(({ state }) => state.level)).toEqual(levels);
    expect(settings.hydrationErrors).toEqual([]);
    expect(storedEntries()).toEqual({ "test:v1:level": "80" });
  });

  it("writes nothing on mount, then exactly the key of the field that changes", () => {
    const settings = mountSettings();
    const first = settings.current;
    expect(localStorage.length).toBe(0);
    act(() => first.set.gate(true));
    act(() => first.set.level((level) => level + 1));
    expect(storedEntries()).toEqual({ "test:v1:gate": "true", "test:v1:level": "61" });
    expect(settings.current.set).toBe(first.set);
    const before = settings.current.state;
    act(() => first.set.level(61));
    expect(settings.current.state).toBe(before);
  });

  // React commits a click's or a key's change before the event returns, as
  // flushSync does; the entry must be written by then.
  it("stores a change as it is committed, so a reload or a closed window right after it keeps it", () => {
    const settings = mountSettings();
    flushSync(() => settings.current.set.gate(true));
    expect(storedEntries()).toEqual({ "test:v1:gate": "true" });
  });

  it("reads a setting as written when it is of its default's type, else as the default", () => {
    const read = (entries: Record<string, string>) => {
      localStorage.clear();
      for (const [key, text] of Object.entries(entries)) localStorage.setItem(key, text);
      const probe = {} as { value: unknown };
      function Holder() {
        probe.value = usePersistentSettings(AS_WRITTEN)[0];
        return null;
      }
      root = createRoot(document.createElement("div"));
      act(() => root!.render(<Holder />));
      act(() => root!.unmount());
      return probe.value;
    };
    expect(
      read({ "test:v1:text": '"odd text"', "test:v1:count": "-7.5", "test:v1:flag": "false" }),
    ).toEqual({ text: "odd text", count: -7.5, flag: false });
    expect(read({ "test:v1:text": "5", "test:v1:count": '"7"', "test:v1:flag": "null" })).toEqual({
      text: "",
      count: 0,
      flag: true,
    });
    expect(
      read({ "test:v1:text": '{"kept":[1,"x"]}', "test:v1:count": "1e999", "test:v1:flag": "[]" }),
    ).toEqual({ text: "", count: 0, flag: true });
  });
});

describe("usePersistentSettings opened from a shared link", () => {
  let question: SharedSetupAnswers | null = null;
  let stopWatching: () => void;
  beforeEach(() => {
    stopWatching = watchSharedSetup((asked) => (question = asked));
  });
  afterEach(() => {
    stopWatching();
    window.history.replaceState(null, "", "/");
  });

  /** Mounts with the address `search` and lets the page settle its question. */
  async function openLink(search: string) {
    window.history.replaceState(null, "", `/tool${search}#table`);
    const settings = mountSettings();
    await act(async () => {});
    return settings;
  }

  const STORED = { "test:v1:level": "80", "test:v1:gate": "true" };

  it("shows the shared setup, holds every write, and on 'Keep mine' returns to the stored one", async () => {
    for (const [key, value] of Object.entries(STORED)) localStorage.setItem(key, value);
    const settings = await openLink("?level=40&enabled=ranarr&unknown=1");
    // The link leaves "gate" out: it shares the default.
    expect(settings.current.state.level).toBe(40);
    expect(settings.current.state.gate).toBe(false);
    expect([...settings.current.state.enabled]).toEqual(["ranarr"]);
    expect(question).not.toBeNull();
    act(() => settings.current.set.level(45));
    expect(storedEntries()).toEqual(STORED);

    act(() => question!.keep());
    expect(settings.current.state.level).toBe(80);
    expect(settings.current.state.gate).toBe(true);
    expect([...settings.current.state.enabled]).toEqual(KNOWN);
    expect(storedEntries()).toEqual(STORED);
    expect(question).toBeNull();
    expect(window.location.search).toBe("");
    expect(window.location.hash).toBe("#table");

    act(() => settings.current.set.level(81));
    expect(storedEntries()).toEqual({ ...STORED, "test:v1:level": "81" });
  });

  it("on 'Use these' stores what is on screen, edits made meanwhile included", async () => {
    for (const [key, value] of Object.entries(STORED)) localStorage.setItem(key, value);
    const settings = await openLink("?level=40");
    act(() => settings.current.set.enabled(new Set(["guam"])));
    act(() => question!.use());
    expect(question).toBeNull();
    expect(window.location.search).toBe("");
    expect(settings.current.state.level).toBe(40);
    expect(storedEntries()).toEqual({
      "test:v1:level": "40",
      "test:v1:gate": "false",
      "test:v1:enabled": '["guam"]',
    });
    act(() => settings.current.set.gate(true));
    expect(localStorage.getItem("test:v1:gate")).toBe("true");
  });

  it.each([
    // stored entries, the link's query, what the page shows
    [{ "test:v1:level": "80" }, "?level=80", { level: 80, enabled: KNOWN }],
    // The same members in another order are the same settings.
    [{}, "?enabled=ranarr,guam", { level: 60, enabled: KNOWN }],
    [{ "test:v1:enabled": '["ranarr","guam"]' }, "?level=60", { level: 60, enabled: KNOWN }],
    // Nothing in these links can be applied: an unknown id, no number, no value.
    [STORED, "?enabled=elixir", { level: 80, enabled: KNOWN }],
    [STORED, "?level=abc&gate=maybe", { level: 80, enabled: KNOWN }],
    [STORED, "?level=&gate=", { level: 80, enabled: KNOWN }],
  ])(
    "does not ask when the link applies nothing that differs from what is stored (%j, %s), and forgets the link",
    async (stored, search, shown) => {
      for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
      const settings = await openLink(search);
      expect(question).toBeNull();
      expect(settings.current.state.level).toBe(shown.level);
      expect([...settings.current.state.enabled].sort()).toEqual([...shown.enabled].sort());
      expect(window.location.search).toBe("");
      expect(storedEntries()).toEqual(stored);
    },
  );

  it("leaves a query that names none of its settings alone", async () => {
    const settings = await openLink("?utm=x");
    expect(question).toBeNull();
    expect(settings.current.state.level).toBe(60);
    expect(window.location.search).toBe("?utm=x");
  });

  it("gives the page's link what differs from the defaults, or its first setting", async () => {
    const settings = await openLink("");
    expect(pageLinkParams()).toEqual([["level", "60"]]);
    // The default members in another order are the default.
    act(() => settings.current.set.enabled(new Set(["ranarr", "guam"])));
    expect(pageLinkParams()).toEqual([["level", "60"]]);
    act(() => settings.current.set.gate(true));
    act(() => settings.current.set.enabled(new Set(["ranarr"])));
    expect(pageLinkParams()).toEqual([
      ["gate", "1"],
      ["enabled", "ranarr"],
    ]);
  });
});
