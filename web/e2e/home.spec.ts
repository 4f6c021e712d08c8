import { readSkillDescriptions } from "../src/lib/registry/read-skill-descriptions.mjs";
import { expect, open, test } from "./fixtures";

test("the home page renders from the exported site without page errors", async ({
  page,
  pageErrors,
}) => {
  const response = await open(page, "/");
  expect(response?.status()).toBe(200);
  await expect(page.getByRole("heading", { level: 1, name: "Quillmere" })).toBeVisible();
  const skills = readSkillDescriptions();
  await expect(page.locator("main h2")).toHaveText(skills.map((skill) => skill.label));
  await expect(page.locator("main").getByRole("link")).toHaveText(
    skills.flatMap((skill) => skill.tools.map((tool) => new RegExp(tool.label))),
  );
  await page.waitForLoadState("networkidle");
  expect(pageErrors).toEqual([]);
});

test("a path with no page is answered by the not-found page with status 404", async ({ page }) => {
  const response = await open(page, "/no/such/page");
  expect(response?.status()).toBe(404);
  await expect(page.getByRole("heading", { name: "Page not found" })).toBeVisible();
});
