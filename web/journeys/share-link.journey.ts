import { expect, it } from "vitest";
import { journeys } from "./support/journey";
import type { SitePage } from "./support/site-page";

const TOOL = "/woodcutting/logs-to-level";
// As "Copy link" writes it for level 70 outside the guild.
const SHARED_LINK = `${TOOL}?level=70&inGuild=0`;
const MINE = { "woodcutting:v1:level": "50", "woodcutting:v1:axe": '"rune"' };
const SHARED_CHIP = /^Woodcutting 70 · dragon axe/;
const MY_CHIP = /^Woodcutting 50 · rune axe/;

const ANSWERS = [
  { answer: "Keep mine", chip: MY_CHIP, stored: MINE },
  {
    answer: "Use these",
    chip: SHARED_CHIP,
    stored: {
      ...MINE,
      "woodcutting:v1:level": "70",
      "woodcutting:v1:axe": '"dragon"',
      "woodcutting:v1:inGuild": "false",
    },
  },
];

async function question(page: SitePage) {
  const notifications = await page.byRole("region", { name: "Notifications" });
  return (await notifications.getText()).includes("Showing settings from a shared link");
}

journeys("shared link", (page) => {
  it.each(ANSWERS)(
    "with settings of their own, a player asked about a shared link chooses $answer",
    async ({ answer, chip, stored }) => {
      await page().open(TOOL);
      await page().store(MINE);
      await page().open(SHARED_LINK);
      await page().byRole("button", { name: SHARED_CHIP });
      await expect.poll(() => question(page())).toBe(true);
      await page().byRole("button", { name: "Keep mine" });

      await (await page().byRole("button", { name: answer })).click();
      await page().goneByRole("button", { name: answer });
      await page().byRole("button", { name: chip });
      expect(await page().address()).toBe(TOOL);
      expect(await page().storage()).toEqual(stored);

      await page().reload();
      await page().byRole("button", { name: chip });
      expect(await page().allByRole("button", { name: "Use these" })).toEqual([]);
    },
  );
});
