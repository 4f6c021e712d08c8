// @vitest-environment happy-dom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { engine } from "~/lib/engine";
import { bankCountsOf } from "./bank-counts";
import { BankProvider, type BankValue, useBank } from "./bank-provider";
import {
  type HerbloreActions,
  HerbloreSettingsProvider,
  useHerbloreSettings,
} from "./herblore-settings-provider";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | undefined;

function mountBank() {
  const view = {} as { actions: HerbloreActions; bank: BankValue };
  function Probe() {
    view.actions = useHerbloreSettings().actions;
    view.bank = useBank();
    return null;
  }
  root = createRoot(document.createElement("div"));
  act(() =>
    root!.render(
      <HerbloreSettingsProvider>
        <BankProvider>
          <Probe />
        </BankProvider>
      </HerbloreSettingsProvider>,
    ),
  );
  return view;
}

beforeEach(() => localStorage.clear());
afterEach(() => {
  act(() => root?.unmount());
  vi.restoreAllMocks();
});

describe("BankProvider", () => {
  it("computes the stored bank once it loads", () => {
    localStorage.setItem("hc:paste", JSON.stringify(engine.herblore.EXAMPLE_BANK));
    const { bank } = mountBank();
    expect([bank.texts.grandTotal, bank.texts.potionXp, bank.texts.mixologyXp]).toEqual([
      "314,596",
      "149,737",
      "164,858",
    ]);
  });

  it("makes one engine call per change of its nine inputs, none for the target level", () => {
    const view = mountBank();
    const compute = vi.spyOn(engine.herblore, "computeBankPage");
    const changes: [string, () => void][] = [
      ["bank text", () => view.actions.setBankText(engine.herblore.EXAMPLE_BANK)],
      ["farming level", () => view.actions.setFarmingLevel(50)],
      ["herblore level", () => view.actions.setHerbloreLevel(70)],
      ["gating", () => view.actions.setGateByLevel(true)],
      ["compost", () => view.actions.setCompost("supercompost")],
      ["secateurs", () => view.actions.setMagicSecateurs(false)],
      ["a potion", () => view.actions.togglePotion("prayer-potion")],
      ["a pin", () => view.actions.setOverride("ranarr", "defence-potion")],
      ["the limit by secondaries", () => view.actions.setLimitBySecondaries(true)],
    ];
    for (const [what, change] of changes) {
      const before = view.bank;
      act(change);
      expect(view.bank, what).not.toBe(before);
    }
    expect(compute).toHaveBeenCalledTimes(changes.length);

    const before = view.bank;
    act(() => view.actions.setTargetLevel(80));
    expect(view.bank).toBe(before);
    expect(compute).toHaveBeenCalledTimes(changes.length);
  });

  it("hands the engine the limit by secondaries, and off gives the figures of old", () => {
    localStorage.setItem("hc:paste", JSON.stringify(engine.herblore.EXAMPLE_BANK));
    const view = mountBank();
    const unlimited = view.bank;
    expect(unlimited.result).toEqual(engine.herblore.compute(engine.herblore.EXAMPLE_BANK, {}));

    act(() => view.actions.setLimitBySecondaries(true));
    const limited = engine.herblore.computeBankPage(engine.herblore.EXAMPLE_BANK, {
      limitBySecondaries: true,
    });
    expect(view.bank).toEqual(limited);
    // The bank's 229 snape grass make 229 prayer potions.
    expect(view.bank.result.potionXp).toBe(229 * 87.5);
    expect(view.bank.texts.breakdown[0]?.shortText).toBe("short 410 snape grass");
    expect(localStorage.getItem("hc:limitBySecondaries")).toBe("true");

    act(() => view.actions.setLimitBySecondaries(false));
    expect(view.bank).toEqual(unlimited);
  });

  it("leaves its counts for the Bank export tab, which parses only a text the page has not", () => {
    const view = mountBank();
    act(() => view.actions.setBankText(engine.herblore.EXAMPLE_BANK));
    const parse = vi.spyOn(engine.herblore, "bankItemCounts");
    expect(bankCountsOf(engine.herblore.EXAMPLE_BANK)).toBe(view.bank.texts.counts);
    expect(parse).not.toHaveBeenCalled();
    expect(bankCountsOf("207\tGrimy ranarr weed\t1").herbItems).toBe("1 herb item");
    expect(parse).toHaveBeenCalledTimes(1);
  });
});
