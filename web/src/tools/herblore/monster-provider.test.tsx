// @vitest-environment happy-dom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { byText, cleanup, click, render } from "~/test/render";
import { FarmRankingCard } from "./farm-ranking-card";
import {
  type HerbloreSettingsValue,
  HerbloreSettingsProvider,
  useHerbloreSettings,
} from "./herblore-settings-provider";
import { MonsterProvider, type MonsterValue, useMonster } from "./monster-provider";

// The engine ranks synchronously; a failure is staged by failing the first
// ranking of every test.
const failNext = vi.hoisted(() => ({ times: 0 }));
vi.mock("./farm-ranking", async (importActual) => {
  const actual = await importActual<typeof import("./farm-ranking")>();
  const { ResultCache } = await import("./farm-ranking-cache");
  const failed = new ResultCache<never>(24);
  return {
    ...actual,
    rankFarmableMonsters: (...args: Parameters<typeof actual.rankFarmableMonsters>) => {
      if (failNext.times === 0) return actual.rankFarmableMonsters(...args);
      failNext.times -= 1;
      return failed.get(String(Math.random()), () => {
        throw new Error("out of memory");
      });
    },
  };
});

function mount() {
  const view = {} as { monster: MonsterValue; settings: HerbloreSettingsValue };
  function Probe() {
    view.monster = useMonster();
    view.settings = useHerbloreSettings();
    return null;
  }
  render(
    <HerbloreSettingsProvider>
      <MonsterProvider>
        <Probe />
        <FarmRankingCard onPick={(monsterId) => view.monster.setMonsterId(monsterId)} />
      </MonsterProvider>
    </HerbloreSettingsProvider>,
  );
  return view;
}

beforeEach(() => {
  window.localStorage.clear();
  failNext.times = 0;
});
afterEach(cleanup);

describe("MonsterProvider", () => {
  it("throws the misuse message outside its provider", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    function Lonely() {
      useMonster();
      return null;
    }
    expect(() => render(<Lonely />)).toThrow("useMonster must be used within a MonsterProvider");
  });

  it("keeps the ranking across monster and kill-rate changes, and ranks again for a new setup", () => {
    const view = mount();
    const ranking = view.monster.rankedPromise;
    expect(view.monster.result).toBeNull();
    act(() => view.monster.setMonsterId(2));
    act(() => view.monster.setKillsPerHour(100));
    expect(view.monster.monster?.name).toBe("Aberrant spectre");
    expect(view.monster.result?.texts.description).toMatch(/^At 100 kills\/hour\./);
    expect(view.monster.rankedPromise).toBe(ranking);

    act(() => view.settings.actions.setCompost("none"));
    expect(view.monster.rankedPromise).not.toBe(ranking);
    expect(view.monster.rankedPromise.status).toBe("fulfilled");
  });

  it("shows the empty state for a stored id that is not in the table", () => {
    window.localStorage.setItem("hc:monsterId", "999999");
    const view = mount();
    expect(view.monster.monsterId).toBe(999999);
    expect(view.monster.monster).toBeNull();
    expect(view.monster.result).toBeNull();
  });

  it("shows a failed ranking as an error line whose Try again ranks once more", async () => {
    failNext.times = 1;
    const view = mount();
    await act(async () => {
      await view.monster.rankedPromise.catch(() => {});
    });
    expect(view.monster.rankedPromise.status).toBe("rejected");
    expect(document.querySelector('[aria-busy="true"]')).toBeNull();
    click(byText("Try again", "button"));
    expect(view.monster.rankedPromise.status).toBe("fulfilled");
    expect(byText("225 farmable monsters")).not.toBeNull();
    expect(byText("Try again", "button")).toBeNull();
  });
});
