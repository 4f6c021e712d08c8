// @vitest-environment happy-dom
import { act } from "react";
import { beforeEach, describe, expect, it } from "vitest";
import { renderInto } from "~/lib/testing/mount";
import { GatherTimePlanProvider, useGatherTimePlan } from "./gather-time-plan-provider";
import { LogsToLevelPlanProvider, useLogsToLevelPlan } from "./logs-to-level-plan-provider";
import {
  useWoodcuttingSettings,
  type WoodcuttingActions,
  WoodcuttingSettingsProvider,
} from "./woodcutting-settings-provider";

/** Both plans under one settings store, as the two pages see them. */
function mountPlans() {
  const view = {} as {
    actions: WoodcuttingActions;
    logsToLevel: ReturnType<typeof useLogsToLevelPlan>;
    gatherTime: ReturnType<typeof useGatherTimePlan>;
  };
  function Probe() {
    view.actions = useWoodcuttingSettings().actions;
    view.logsToLevel = useLogsToLevelPlan();
    view.gatherTime = useGatherTimePlan();
    return null;
  }
  renderInto(
    <WoodcuttingSettingsProvider>
      <LogsToLevelPlanProvider>
        <GatherTimePlanProvider>
          <Probe />
        </GatherTimePlanProvider>
      </LogsToLevelPlanProvider>
    </WoodcuttingSettingsProvider>,
  );
  return view;
}

beforeEach(() => localStorage.clear());

describe("the Woodcutting plan providers", () => {
  it("give the defaults rows of both tables", () => {
    const { logsToLevel, gatherTime } = mountPlans();
    const oak = logsToLevel.result.rows[0].texts;
    expect([oak.xpPerLog, oak.logsPerHour, oak.xpPerHour, oak.logs, oak.hours]).toEqual([
      "37.5",
      "1,500",
      "56,250",
      "340,286",
      "226.9",
    ]);
    expect(logsToLevel.result.axeChipLabel).toBe("Woodcutting 60 · rune axe (dragon needs 61)");
    expect(logsToLevel.result.rows[2].texts.notInGuildBadge).toBe("not in the guild");
    expect(gatherTime.result.hoursColumnLabel).toBe("Hours for 5,000 logs");
    expect(gatherTime.result.rows[5].texts.hours).toBe("24.4");
  });

  it("read the stored settings once they load", () => {
    localStorage.setItem("woodcutting:v1:level", "70");
    localStorage.setItem("woodcutting:v1:axe", '"crystal"');
    const { logsToLevel } = mountPlans();
    expect(logsToLevel.result.axeChipLabel).toBe("Woodcutting 70 · dragon axe (crystal needs 71)");
  });

  it("recompute only when a setting they read changes", () => {
    const view = mountPlans();
    const logs = view.logsToLevel.result;
    const gather = view.gatherTime.result;

    act(() => view.actions.setGatherQuantity(2000));
    expect(view.logsToLevel.result).toBe(logs);
    expect(view.gatherTime.result.hoursColumnLabel).toBe("Hours for 2,000 logs");

    const gatherAt2000 = view.gatherTime.result;
    act(() => view.actions.setTargetLevel(80));
    expect(view.gatherTime.result).toBe(gatherAt2000);
    expect(view.logsToLevel.result.targetLevel).toBe(80);
    expect(view.logsToLevel.result).not.toBe(logs);
    expect(gather).not.toBe(gatherAt2000);
  });

  it("follow the guild toggle and the exact-XP mode", () => {
    const view = mountPlans();
    act(() => view.actions.setInGuild(false));
    expect(view.logsToLevel.result.rows[2].blanked).toBe(false);
    expect(view.gatherTime.result.rows[4].texts.hours).not.toBe("—");

    act(() => view.actions.setCurrentXp(13_034_431));
    expect(view.logsToLevel.result.currentLevel).toBe(60);
    act(() => view.actions.setXpMode(true));
    expect(view.logsToLevel.result.targetReachedBanner).toMatch(/^You're already there: level 99/);
    expect(view.logsToLevel.result.rows[0].texts.logs).toBe("—");
  });

  it.each([
    ["useLogsToLevelPlan", useLogsToLevelPlan, "LogsToLevelPlanProvider"],
    ["useGatherTimePlan", useGatherTimePlan, "GatherTimePlanProvider"],
  ] as const)("%s fails at once outside its provider", (name, hook, provider) => {
    function Orphan() {
      hook();
      return null;
    }
    expect(() =>
      renderInto(
        <WoodcuttingSettingsProvider>
          <Orphan />
        </WoodcuttingSettingsProvider>,
      ),
    ).toThrow(`${name} must be used within a ${provider}`);
  });
});
