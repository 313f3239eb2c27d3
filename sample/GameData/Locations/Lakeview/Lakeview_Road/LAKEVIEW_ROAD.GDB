Lakeview_Road
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Lakeview Road Course
  EventName = Lakeview Road Course
  VenueName = Lakeview Speedway
  Location = Port Alder
  Length = 3.60 km
  TrackType = Roval
  RaceLaps = 20
  GarageDepth = 2.0
}
