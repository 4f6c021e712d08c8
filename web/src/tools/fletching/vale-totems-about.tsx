import { AboutSection, DataSourceLine } from "~/components/skill/about-section";
import { engine } from "~/lib/engine";

export function ValeTotemsAbout() {
  return (
    <AboutSection
      heading={engine.fletching.VALE_TOTEMS_ABOUT_HEADING}
      intro={engine.fletching.VALE_TOTEMS_ABOUT_TEXT}
      questions={engine.fletching.VALE_TOTEMS_FAQ}
    >
      <h3 className="font-semibold">{engine.fletching.VALE_TOTEMS_RUN_MODEL_HEADING}</h3>
      {engine.fletching.VALE_TOTEMS_RUN_MODEL_PARAGRAPHS.map((paragraph) => (
        <p key={paragraph}>{paragraph}</p>
      ))}
    </AboutSection>
  );
}

export function ValeTotemsDataSource() {
  return <DataSourceLine text={engine.fletching.VALE_TOTEMS_DATA_SOURCE_LINE} />;
}
